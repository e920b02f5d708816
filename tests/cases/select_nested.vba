Sub Grade(score)
Select Case score
Case Is >= 90
If bonus Then
g = "A+"
Else
g = "A"
End If
Case 50 To 89
Select Case score Mod 10
Case 0
g = "B0"
Case Else
g = "B"
End Select
Case Else
g = "F"
End Select
End Sub
