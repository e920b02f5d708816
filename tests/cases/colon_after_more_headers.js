function S(a) {
  Foo(a);
}
// With ws
ws.Name = "x";
if (a) {
  b = 1;
} else if (c) {
  
  b = 2;
} else {
  b = 3;
}
for (var v of list) {
  n = n + v;
}
while (x < 5) { // up
  x = x + 1; // up
}
function LetV(x) {
  var _LetV = ""; // Stores return value
  m = x;
  return _LetV;
}
var s; // String


if (k == 1) {
  for (var i = 1; i <= 2; ++i) {
    t = t + i;
  }
  u = 1;
}
