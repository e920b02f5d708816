function A() {
  function B(arr) {
  }
  arr[1] = 2;
}
arr(1) = 2;
function Total(x) {
  var _Total = ""; // Stores return value
  _Total = new Array(1, 2);
  total = 1;
  if (x) {
    return _Total;
  }
  Foo(x); // both
  _Total = x; // both
  MsgBox((x), Total);
  return _Total;
}
