Function F(x)
Select Case x
' nothing yet
End Select
End Function
Sub S(y)
Select Case y ' later
End Select
Select Case y
Case 1
End Select
End Sub
