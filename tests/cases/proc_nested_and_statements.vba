Sub A
Sub B(arr())
End Sub
arr(1) = 2
End Sub
arr(1) = 2
Function Total(x)
Total = Array(1, 2)
total = 1
If x Then: Exit Function
Foo x: Total = x ' both
MsgBox (x), Total
End Function
