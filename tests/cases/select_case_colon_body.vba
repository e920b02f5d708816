Select Case n
Case 1: a = 1
' c
b = 2
Case 2: b = 3
End Select
