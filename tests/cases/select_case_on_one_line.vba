Select Case x: Case 1
y = 1
Case Else: y = 2
End Select
Select Case x: Case 1: y = 3: Case 2: y = 4
End Select
Select Case x: ' pick
Case 1
End Select
Select Case x:
Case 1
End Select
