Sub S()
For i = 1 To 3
For Each v In list
x = v
