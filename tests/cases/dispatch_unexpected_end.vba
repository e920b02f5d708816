x = 0
While x > 0

x = x - 1
