Select Case n
Case 1
x = 10
Case 2, 3
x = 20
Case 4 To 6
x = 30
Case Is > 100
x = 40
Case Else
x = 0
End Select
