Point = function() {};  // Creates an empty class
Point.prototype.x; // Long
var p = new Point();
var p = new Point();
var i; // Long
var q = new point();
var r = new Point();
var h = new Array(3);
var g = new Array(2); Point // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  g[_a] = new Array(2);
}
