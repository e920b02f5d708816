Function F
x = 1
