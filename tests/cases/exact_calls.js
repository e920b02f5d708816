// Calls as VBA makes them: ByRef arguments the callee assigns, procedures
// named without parentheses, named and omitted arguments, Mid, LSet and
// RSet statements, items assigned, Static variables and a With object
// made once.
Point = function() {};  // Creates an empty class
Point.prototype.X; // Long
var LIMIT = 9; 
function Assign(target, value) {
  target = value;
}
function Relay(/*ByRef*/held, /*Optional*//*ByRef*/extra = 5) {
  Assign(held, 1);
  extra = extra + 1;
}
function Reads(/*ByRef*/a, b) {
  b = a;
}
function Total(/*Optional*/rate = 0.5, /*Optional*/note) { // Double
  var _Total = ""; // Stores return value
  if (IsMissing(note)) {
    _Total = Total + rate;
  }
  _Total = Total * 2;
  return _Total;
}
function Latest() { // Collection
  var _Latest = ""; // Stores return value
  _Latest = new Collection;
  Latest.Add(Total);
  return _Latest;
}
function Tally(/*ByRef*/count) { // Long
  var _Tally = ""; // Stores return value
  var seen; // Long
  seen = seen + 1;
  for (var count = 1; count <= seen; ++count) {
  }
  for (var count of Latest) {
  }
  _Tally = seen;
  return _Tally;
}
function Main() {
  var n; // Long
  var list = new Array(3);
  var p = new Point();
  var s; // String
  var d; // Object
  var calls; // Long
  var last; 
  Assign(n, 2);
  Assign(list[n], 3);
  Assign(p.X, 4);
  Assign(n + 1, 6);
  Assign((n), 5);
  var v; 
  Assign(v, LIMIT);
  Assign(LIMIT, v);
  Relay(calls);
  Relay(list[1], n);
  Reads(n, 1);
  Assign(last, Total);
  n = Total * 2 + Total("note :=", 1) + Total(undefined, 1);
  Debug.Print(Latest.Count, Total("rate :=", 2), Tally(n));
  MsgBox("Done", "Title :=", "Report "&n);
  Mid(s, 2, 1) = "x";
  Mid$(s, n) = list[2];
  LSet(s == "a");
  RSet(p.X == s);
  d("k") = 1;
  d.Item(n + 1) = "v";
  Cells(1, n) = 2;
  list[0] = 1;
  Sheets(1).Range("A" + n) = s;
  ActiveSheet.Cells(n, 1) = s;
  // With Latest()
  Latest().Add(d);
  // With p
  p.X = 1;
}
function Hidden() {
  var total; // Double
  total = 2;
  Debug.Print(total);
}
