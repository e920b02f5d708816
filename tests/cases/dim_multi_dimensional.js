var m = new Array(2);  // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  m[_a] = new Array(3);
}
var c = new Array(2); // Double // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  c[_a] = new Array(3);
  for (var _b = 0; _b < 3; ++_b) {
    c[_a][_b] = new Array(4);
  }
}
x = m[1][2] + c[0][1][2];
