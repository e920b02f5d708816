x = a % (b * c);
y = a / (b * c);
MsgBox("Row " + (r + 1));
if (s == t + (n - 1)) {
  z = a + b % c;
}
if (Like(path,roots(i) + "*")) {
  n = n + 1;
}
ok = Like(a + b,c);
p = exp(exp(2, 3), 2);
Debug.Print("Total: " + n * 2 + " of " + (m - 1), k % (exp(2, 2) * 3));
Cells(r + 1, 2).Value = "(" + (a - b) + ")" && f(x / (2 * y));
