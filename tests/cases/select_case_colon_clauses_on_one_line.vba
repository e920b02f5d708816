Select Case n
Case 1: a = 1: Case 2: b = 2
Case Else:
c = 3
End Select
