Select Case n
Case Is > 5
x = 1
Case > 5
x = 2
Case -1
x = 3
Case a To b + 1
x = 4
Case 1 To 5, 10
x = 5
Case "abc", "x y"
x = 6
Case a + 1
x = 7
Case Is <> 0, Is >= 10
x = 8
Case Is < lo, Is = hi
x = 9
Case +2
x = 10
Case "say ""hi"""
x = 11
Case Len(s), is <= 3
x = 12
End Select
