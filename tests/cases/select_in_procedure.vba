Sub Pick(n)
Select Case n
Case 1
x = 1
End Select
End Sub
