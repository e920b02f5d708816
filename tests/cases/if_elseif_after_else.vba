If a Then
x = 1
Else
x = 2
ElseIf b Then
x = 3
End If
