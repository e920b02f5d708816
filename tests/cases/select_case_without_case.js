function F(x) {
  var _F = ""; // Stores return value
  
  // nothing yet
  return _F;
}
function S(y) {
  // later
  
  if (y == 1) {
  }
}
