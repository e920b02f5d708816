Function Add(ByVal a As Long, Optional b As Long = 1) As Long
Add = a + b
End Function
Sub Fill(ByRef arr() As Integer, n)
arr(0) = n
Exit Sub
End Sub
Function Twice(x) ' doubles
Twice = x * 2
End Function ' done
arr(0) = 1
