x = a Mod b * c
y = a \ b * c
MsgBox "Row " & r + 1
If s = t & n - 1 Then z = a + b Mod c
If path Like roots(i) & "*" Then n = n + 1
ok = a & b Like c
p = 2 ^ 3 ^ 2
Debug.Print "Total: " & n * 2 & " of " & m - 1, k Mod 2 ^ 2 * 3
Cells(r + 1, 2).Value = "(" & a - b & ")" And f(x \ 2 * y)
