// Calls as VBA makes them: ByRef arguments the callee assigns, procedures
// named without parentheses, named and omitted arguments, Mid, LSet and
// RSet statements, items assigned, Static variables and a With object
// made once.
Point = function() {};  // Creates an empty class
Point.prototype.X = 0; // Long
var LIMIT = 9; 
function Assign(target, value) {
  target.value = value;
}
function Relay(/*ByRef*/held, /*Optional*//*ByRef*/extra = VBA.ByVal(5)) {
  Assign(held, 1);
  extra.value = extra.value + 1;
}
function Reads(/*ByRef*/a, b) {
  b = a;
}
function Total(/*Optional*/rate = 0.5, /*Optional*/note) { // Double
  var _Total = 0; // Stores return value
  if (IsMissing(note)) {
    _Total = _Total + rate;
  }
  _Total = _Total * 2;
  return _Total;
}
function Latest() { // Collection
  var _Latest = null; // Stores return value
  _Latest = new Collection;
  _Latest.Add(Total());
  return _Latest;
}
function Tally(/*ByRef*/count) { // Long
  var _Tally = 0; // Stores return value
  Tally.seen ??= 0; // Long
  Tally.seen = Tally.seen + 1;
  for (count.value = 1; count.value <= Tally.seen; ++count.value) {
  }
  for (count.value of Latest()) {
  }
  _Tally = Tally.seen;
  return _Tally;
}
function Main() {
  var n = 0; // Long
  var list = VBA.Dim(0, 3); // Long
  var p = new Point();
  var s = ""; // String
  var d = null; // Object
  Main.calls ??= 0; // Long
  // Static Main.last
  Assign(VBA.ByRef(() => n, (_v) => n = _v), 2);
  Assign(VBA.ByRefAt(list, n), 3);
  Assign(VBA.ByRefAt(p, "X"), 4);
  Assign(VBA.ByVal(n + 1), 6);
  Assign(VBA.ByVal((n)), 5);
  var v; 
  Assign(VBA.ByRef(() => v, (_v) => v = _v), LIMIT);
  Assign(VBA.ByVal(LIMIT), v);
  Relay(VBA.ByRefAt(Main, "calls"));
  Relay(VBA.ByRefAt(list, 1), VBA.ByRef(() => n, (_v) => n = _v));
  Reads(n, 1);
  Assign(VBA.ByRefAt(Main, "last"), Total());
  n = CLng(VBA.Add(VBA.Add(VBA.Mul(Total(), 2), Total(undefined, 1)), Total(undefined, 1)));
  Debug.Print(Latest().Count, Total(2), Tally(VBA.ByRef(() => n, (_v) => n = _v)));
  MsgBox("Done", undefined, VBA.Concat("Report ", n));
  s = VBA.MidSet(s, 2, 1, "x");
  s = VBA.MidSet(s, n, list[2]);
  s = VBA.LSet(s, "a");
  p.X = VBA.RSet(p.X, s);
  VBA.SetItem(d, "k", 1);
  VBA.SetItem(d, n + 1, "v");
  VBA.SetItem(Cells, 1, n, 2);
  list[0] = 1;
  VBA.SetMemberItem(Sheets(1), "Range", VBA.Concat("A", n), s);
  VBA.SetMemberItem(ActiveSheet, "Cells", n, 1, s);
  var _With1 = Latest(); // With
  _With1.Add(d);
  // With p
  p.X = 1;
}
function Hidden() {
  var total = 0; // Double
  total = 2;
  Debug.Print(total);
}
