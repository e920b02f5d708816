Sub S()
If a Then
b = 1
