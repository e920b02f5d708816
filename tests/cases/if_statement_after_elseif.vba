If a Then
b = 1
ElseIf c Then b = 2
ElseIf d Then: b = 3
End If
x = 5
If a Then
elseif c then b = 2 ' two
ElseIf d Then b = 3: e = 4
ElseIf f Then
b = 5
End If
ElseIfFlag = 1: If a Then b = 6
