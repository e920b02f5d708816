Type Invoice
  Number As Long
  Customer As String
  Paid As Boolean
  Due As Date
  Owner As Object
  Extra
End Type
Dim total As Currency
Function Share(ByVal amount As Double, Optional parts As Integer, Optional note) As Long
  Dim rate As Single, label As String, i%, n As Long, o As Collection, v As Variant, d As Date
  Dim count As Integer: count = 2
  n = n + 1
  i = 2.5
  i = 40000
  i = i + 1
  Do While n < 3
    Dim k As Long, t As String
    k = k + n
    n = n + 1
  Loop
  label = n
  d = #7/1/2024# + 1
  v = Array(5)
  Share = amount / parts
  If Instr(label, "1") > 0 And lcase(label) <> "x" Then Share = UBOUND(v)
End Function
Private Sub log(ByVal text As String)
  Debug.Print text
End Sub
Sub Names()
  Dim count As Long
  count = Len(Log(2))
  LOG "x"
  Call operators(1, 2, 3, 4, "a", "b")
End Sub
Sub Operators(a, b, ByVal x As Long, ByVal y As Long, ByVal s As String, ByVal t As String)
  Debug.Print a \ b, x \ y, a Mod b, x Mod y, x Mod 3, -2 ^ 2, 2 ^ 3 ^ 2
  Debug.Print x And y, a And b, Not x, Not (x > y), x > y And s < t, a Xor b, a Eqv b, a Imp b
  Debug.Print s & t, s & x, a & b & "!", s + t, x + y, a + b, x - a, x * y / 2
  Debug.Print a = b, x < y, s <= t, a Like "A*", x Is Nothing, -a, -x, +a
  x = (x + y) * 2 - (a - b) \ 3
  s = x - (y - 1)
  a = 1 + 2 & 3
  y = x * 1.5
End Sub
