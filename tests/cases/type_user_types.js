Point = function() {};  // Creates an empty class
Point.prototype.x; // Long
Point.prototype.y; // Long
Rect = function() {};  // Creates an empty class
Rect.prototype.topLeft = new Point();
Rect.prototype.w; // Long
var r = new Rect();
