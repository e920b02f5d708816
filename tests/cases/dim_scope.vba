Dim g(3)
Sub S
Dim b(3)
b(1) = g(1)
End Sub
b(1) = g(1)
Function F()
ReDim r(2)
r(0) = 1
End Function
r(0) = 1
