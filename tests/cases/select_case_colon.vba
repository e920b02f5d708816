Select Case n ' pick
Case 1: x = 10 ' ten
Case 2: x = 20
Case 3: If a Then b = 1
Case Else: x = 0
End Select ' end
