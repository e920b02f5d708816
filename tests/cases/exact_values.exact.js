Invoice = function() {};  // Creates an empty class
Invoice.prototype.Number = 0; // Long
Invoice.prototype.Customer = ""; // String
Invoice.prototype.Paid = false; // Boolean
Invoice.prototype.Due = VBA.CDate(0); // Date
Invoice.prototype.Owner = null; // Object
Invoice.prototype.Extra; // 
var total = 0; // Currency
function Share(amount, /*Optional*/parts = 0, /*Optional*/note) { // Long
  var _Share = 0; // Stores return value
  var rate = 0; // Single
  var label = ""; // String
  var i = 0; 
  var n = 0; // Long
  var o = null; // Collection
  var v; // Variant
  var d = VBA.CDate(0); // Date
  var count = 0; // Integer
  count = 2;
  n = n + 1;
  i = CInt(2.5);
  i = CInt(40000);
  i = CInt(i + 1);
  while (n < 3) {
    var k = k ?? 0; // Long
    var t = t ?? ""; // String
    k = k + n;
    n = n + 1;
  }
  label = CStr(n);
  d = VBA.Add(VBA.DateLiteral("7/1/2024"), 1);
  v = Array(5);
  _Share = CLng(VBA.Div(amount, parts));
  if (InStr(label, "1") > 0 && LCase(label) != "x") {
    _Share = UBound(v);
  }
  return _Share;
}
function log(text) {
  Debug.Print(text);
}
function Names() {
  var count = 0; // Long
  count = Len(log(2));
  log("x");
  Operators(VBA.ByVal(1), 2, 3, 4, "a", "b");
}
function Operators(a, b, x, y, s, t) {
  Debug.Print(VBA.IntDiv(a.value, b), VBA.IntDiv(x, y), VBA.Mod(a.value, b), VBA.Mod(x, y), x % 3, -VBA.Pow(2, 2), VBA.Pow(VBA.Pow(2, 3), 2));
  Debug.Print(x & y, VBA.And(a.value, b), VBA.Not(x), !(x > y), x > y && s < t, VBA.Xor(a.value, b), VBA.Eqv(a.value, b), VBA.Imp(a.value, b));
  Debug.Print(s + t, VBA.Concat(s, x), VBA.Concat(a.value, b, "!"), s + t, x + y, VBA.Add(a.value, b), VBA.Sub(x, a.value), x * y / 2);
  Debug.Print(VBA.Eq(a.value, b), x < y, s <= t, VBA.Like(a.value, "A*"), x == Nothing, VBA.Neg(a.value), -x, a.value);
  x = (x + y) * 2 - VBA.IntDiv(VBA.Sub(a.value, b), 3);
  s = CStr(x - (y - 1));
  a.value = VBA.Concat(1 + 2, 3);
  y = CLng(x * 1.5);
}
