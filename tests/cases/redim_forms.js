var d = new Array(5);  // ReDim decl
d[1] = 1;
var e = new Array(/* (1 To 10) */);  // ReDim decl
var s = new Array(3); // String // ReDim decl
var t = new Array();  // ReDim decl
var a = new Array(10);
var m = new Array(2);  // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  m[_a] = new Array(3);
}
var m = new Array(4); 
for (var _a = 0; _a < 4; ++_a) {
  m[_a] = new Array(5);
}
var m = new Array(6); // Long
for (var _a = 0; _a < 6; ++_a) {
  m[_a] = new Array(7);
}
