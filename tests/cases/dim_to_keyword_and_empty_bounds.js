var a = new Array();
a[0] = "x";
var t = new Array(Total);
var u = new Array(Total);
var w = new Array(Total);  // multi-dim
for (var _a = 0; _a < Total; ++_a) {
  w[_a] = new Array(Top);
}
var v = new Array(n - 1);  // multi-dim
for (var _a = 0; _a < n - 1; ++_a) {
  v[_a] = new Array(5);
}
var e = new Array(/* (1 To Total) */);  // ReDim decl
var z = new Array(Total);  // ReDim decl
var f = new Array(/* (1 To 3) */);  // ReDim decl
