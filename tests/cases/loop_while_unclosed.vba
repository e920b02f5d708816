Sub S()
While x > 0
x = x - 1
End Sub
