While x < 5 ' loop
x = x + 1 ' step
Wend
