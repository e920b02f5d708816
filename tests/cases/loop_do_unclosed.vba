Do While x
x = x - 1
