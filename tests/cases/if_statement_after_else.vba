If a Then
Else b = 3
End If
If a Then
Else:
b = 4
End If
If a Then
Else If c Then b = 5
End If
If a Then
ELSE b = 6 ' six
End If
If a Then
Else: b = 7: c = 8
End If
If a Then
Else ' none
End If
If a Then
else if c then b = 9 else b = 10
End If
If a Then
Else	If c Then: b = 11
End If
