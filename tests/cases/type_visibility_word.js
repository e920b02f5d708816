Pt = function() {};  // Creates an empty class
Pt.prototype.x; // Long
var p = new Pt();
var Typed; // Long
