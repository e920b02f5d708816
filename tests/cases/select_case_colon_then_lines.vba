Select Case x
Case 1: y = 1
z = 2
End Select
