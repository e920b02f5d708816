M = 1;
t = 0.1 * n + 2;
s$ = Left$(s$, 2);
v = rs.Name;
var t; 
var s$; 
total = total + 1.5E3 * cnt;
function Twice(n) {
  var _Twice = ""; // Stores return value
  _Twice = n * 2;
  return _Twice;
}
x = a + b + c;
if (k == 0) {
  Debug.Print(x, y);
}
