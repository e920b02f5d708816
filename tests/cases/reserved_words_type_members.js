T = function() {};  // Creates an empty class
T.prototype.default; // Long
var t = new T();
t.default = 1;
