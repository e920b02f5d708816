If a > 1 Then b = 2 Else b = 3
Sub S
If x Then Exit Sub ' done
End Sub
If ok Then
y = 1
End If
If ok Then ' check
y = 2
End If
If a Then If b Then c
if a then b = 1
IF a THEN b = 2 ELSE b = 3
If a Then ' x Else y
y = 3
End If
If a Then Else b
If a Then b = 1 _
  Else b = 2
