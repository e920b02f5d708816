function Log(msg, ...args) {
  x = args[0];
}
function Sum(...values) {
  var _Sum = ""; // Stores return value
  _Sum = values[0] + values[1];
  return _Sum;
}
x = args(0);
