Sub S()
On Error GoTo Oops
x = 1
End Sub
