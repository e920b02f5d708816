Point = function() {};  // Creates an empty class
Point.prototype.x; // Long
