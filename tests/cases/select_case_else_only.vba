Select Case n
Case Else
x = 0
End Select
