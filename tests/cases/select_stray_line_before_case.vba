Select Case x
y = 1
Case 1
End Select
