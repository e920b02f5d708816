Order = function() {};  // Creates an empty class
VBA.DimMember(Order.prototype, "Lines", 0, [1, 3]); // Currency
VBA.DimMember(Order.prototype, "Notes", ""); // String
VBA.DimMember(Order.prototype, "Items", () => new Order()); // Order
var totals = VBA.Dim(0, 12); // Double
var grid = VBA.Dim(0, [1, 5], [0, 2]); // Long
function Fill(n) {
  var names = VBA.Dim(""); // String
  var orders = VBA.Dim(() => new Order(), 2); // Order
  var copy; 
  var v; // Variant
  var i = 0; 
  names = VBA.ReDim(names, "", [1, n]);
  names = VBA.ReDimPreserve(names, "", [1, n + 1]); // String
  var scratch = VBA.ReDim(scratch, Empty, n, 2);
  names[n] = "x";
  grid[Len(names[n])][UBound(grid, 2)] = 1;
  copy = VBA.Copy(names);
  totals[i] = totals[i] + 1;
  names[1] = CStr(n);
  grid[1][0] = CLng(2.5);
  orders[1].Notes = VBA.ReDim(orders[1].Notes, "", 2);
  var _With1 = orders[0]; // With
  _With1.Notes = VBA.ReDim(_With1.Notes, "", n);
  _With1.Lines[1] = 2.5;
  for (var v of grid) {
    i = CLng(VBA.Add(i, v));
  }
  Erase(names, scratch);
}
function Grow(list, n) {
  list = VBA.ReDimPreserve(list, 0, n);
  list[n] = CLng(n / 2);
}
