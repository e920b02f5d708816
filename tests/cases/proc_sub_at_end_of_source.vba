Sub S
x = 1
