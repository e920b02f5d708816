var a = new Array(10); // table
var m = new Array(2);  // multi-dim // grid
for (var _a = 0; _a < 2; ++_a) { // grid
  m[_a] = new Array(3); // grid
} // grid
var x;  // pair
var y; // Long // pair
function S() {
  var g = new Array(1);  // multi-dim // inner
  for (var _a = 0; _a < 1; ++_a) { // inner
    g[_a] = new Array(1); // inner
  } // inner
}
