Order = function() {};  // Creates an empty class
Order.prototype.Lines; // 
Order.prototype.Notes; // 
Order.prototype.Items; // 
var totals = new Array(12);
var grid = new Array(5); // Long // multi-dim
for (var _a = 0; _a < 5; ++_a) {
  grid[_a] = new Array(2);
}
function Fill(n) {
  var names = new Array();
  var orders = new Array(2);
  var copy; 
  var v; // Variant
  var i; 
  var scratch = new Array(n,2);  // ReDim decl
  names[n] = "x";
  grid[Len(names[n]), UBound(grid, 2)] = 1;
  copy = names;
  totals[i] = totals[i] + 1;
  names[1] = n;
  grid[1][0] = 2.5;
  // With orders[0]
  // ReDim .Notes(n); // <<<!!! Manual modification necessary!
  orders[0].Lines(1) = 2.5;
  for (var v of grid) {
    i = i + v;
  }
  Erase(names, scratch);
}
function Grow(list, n) {
  list[n] = n / 2;
}
