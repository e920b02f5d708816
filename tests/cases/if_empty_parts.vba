If a Then
Else
b = 1
End If
If c Then
End If
