Point = function() {};  // Creates an empty class
Point.prototype.x; // Double
Rec = function() {};  // Creates an empty class // key
Rec.prototype.id; // Long // key
Rec.prototype.name; // String
Rec.prototype.tags; // 
Rec.prototype.flag; // 
// a note
Rec.prototype.p = new point();
Rec.prototype.q = new Point(); // nested
Empty = function() {};  // Creates an empty class
var e = new empty();
