If a Then ' check a
b = 1 ' one
ElseIf b Then ' check b
c = 2
ElseIf c Then
c = 4
Else ' otherwise
c = 3
End If ' done
