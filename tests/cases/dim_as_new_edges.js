var c = new Array(3);
var m = new Array(2); Collection // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  m[_a] = new Array(2);
}
var z = new Array(5); Foo // ReDim decl
var e = new Collection();
var f; // Collection
