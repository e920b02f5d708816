Do While i < 3: i = i + 1: Loop
Function F() As Long: F = 1: End Function
For i = 1 To 2: s = s + i: Next
If a Then
b = 1
Else: b = 2
End If
Dim x As Long: x = 5
Dim m(2, 3): m(0, 0) = 1
