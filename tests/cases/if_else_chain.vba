If a > 1 Then
b = 1
ElseIf a = 1 Then
b = 2
Else
b = 3
End If
