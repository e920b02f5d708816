var g = new Array(3);
function S() {
  var b = new Array(3);
  b[1] = g[1];
}
b(1) = g[1];
function F() {
  var _F = ""; // Stores return value
  var r = new Array(2);  // ReDim decl
  r[0] = 1;
  return _F;
}
r(0) = 1;
