Invoice = function() {};  // Creates an empty class
Invoice.prototype.Number; // Long
Invoice.prototype.Customer; // String
Invoice.prototype.Paid; // Boolean
Invoice.prototype.Due; // Date
Invoice.prototype.Owner; // Object
Invoice.prototype.Extra; // 
var total; // Currency
function Share(amount, /*Optional*/parts, /*Optional*/note) { // Long
  var _Share = ""; // Stores return value
  var rate; // Single
  var label; // String
  var i; 
  var n; // Long
  var o; // Collection
  var v; // Variant
  var d; // Date
  var count; // Integer
  count = 2;
  n = n + 1;
  i = 2.5;
  i = 40000;
  i = i + 1;
  while (n < 3) {
    var k; // Long
    var t; // String
    k = k + n;
    n = n + 1;
  }
  label = n;
  d = "7/1/2024" + 1;
  v = new Array(5);
  _Share = amount / parts;
  if (Instr(label, "1") > 0 && lcase(label) != "x") {
    _Share = UBOUND(v);
  }
  return _Share;
}
function log(text) {
  Debug.Print(text);
}
function Names() {
  var count; // Long
  count = Len(Log(2));
  LOG("x");
  operators(1, 2, 3, 4, "a", "b");
}
function Operators(a, b, x, y, s, t) {
  Debug.Print(a / b, x / y, a % b, x % y, x % 3, -exp(2, 2), exp(exp(2, 3), 2));
  Debug.Print(x && y, a && b, !x, !((x > y)), x > y && s < t, a ^ b, aEqvb, aImpb);
  Debug.Print(s + t, s + x, a + b + "!", s + t, x + y, a + b, x - a, x * y / 2);
  Debug.Print(a == b, x < y, s <= t, Like(a,"A*"), x == Nothing, -a, -x, +a);
  x = (x + y) * 2 - (a - b) / 3;
  s = x - (y - 1);
  a = 1 + 2 + 3;
  y = x * 1.5;
}
