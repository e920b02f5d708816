Function Add(ByVal a As Long, Optional b As Long = 1) As Long
Add = a + b
End Function
Sub S(ByVal a As Long, Optional b As Long = 1)
End Sub
Sub T()
End Sub
Function F(Optional ByVal n As Long = -1, Optional s As String = "a", Optional t)
End Function
Sub U(Optional d = #1/2/2024#, Optional ByRef e = 2 * k, Optional f As Boolean = True)
End Sub
