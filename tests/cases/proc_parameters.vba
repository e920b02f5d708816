Sub S3(Optional ByVal x, ByRef Optional y, ByVal ByRef z)
End Sub
Sub S4(Optional s As String = "a", Optional n = 2 * 3)
End Sub
Sub S5(arr(), m() As Long)
arr(1) = m(2)
End Sub
arr(1) = m(2)
