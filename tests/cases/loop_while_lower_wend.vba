While x
x = x - 1
wend
