K = function() {};  // Creates an empty class
K.prototype.New; // Long
K.prototype.class; // T2
K.prototype.var; // 
function switch_(Case, /*Optional*/default_ = 1) {
  var _switch_ = ""; // Stores return value
  var arguments_; 
  var eval_ = new Array(2);
  typeof_ = void_ + eval_[1];
  // With obj
  obj.catch = this_;
  x = obj.finally.try;
  _switch_ = arguments_;
  return _switch_;
}
var True1; 
var Class; 
var Null; 
