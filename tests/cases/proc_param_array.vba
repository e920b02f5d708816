Sub Log(ByVal msg As String, ParamArray args() As Variant)
x = args(0)
End Sub
Function Sum(paramarray values())
Sum = values(0) + values(1)
End Function
x = args(0)
