Sub S(a): Foo a: End Sub
With ws: .Name = "x": End With
If a Then
b = 1
ElseIf c Then:
b = 2
Else:
b = 3
End If
For Each v In list: n = n + v: Next
While x < 5: x = x + 1 ' up
Wend
Property Let V(x): m = x: End Property
Dim s As String:
Select Case k
Case 1: For i = 1 To 2: t = t + i: Next
u = 1
End Select
