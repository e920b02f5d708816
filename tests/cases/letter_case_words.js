var C = 1; 
function S() {
}
// Declare Function F Lib "k" (); // <<<!!! Manual modification necessary!
var a = new Array(5);  // ReDim decl
function Fill(/*Optional*//*ByRef*/c) {
  var cache; // Long
  var b = new Array(n);  // ReDim decl
}
function G(/*Optional*/x = 2) { // LONG
  var _G = ""; // Stores return value
  var v = new Array(2);
  var v = new Array(4); 
  for (var _a = 0; _a < 4; ++_a) {
    v[_a] = new Array(4);
  }
  return _G;
}
var g; // Integer
function H() {
}
P = function() {};  // Creates an empty class
P.prototype.x; // Long
