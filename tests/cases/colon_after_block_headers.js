while (i < 3) {
  i = i + 1;
}
function F() { // Long
  var _F = ""; // Stores return value
  _F = 1;
  return _F;
}
for (var i = 1; i <= 2; ++i) {
  s = s + i;
}
if (a) {
  b = 1;
} else {
  b = 2;
}
var x; // Long
x = 5;
var m = new Array(2);  // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  m[_a] = new Array(3);
}
m[0][0] = 1;
