While a And b ' not kept
a = f(a)
End While
while n > 0
n = n - 1 ' count down
end while ' done
While Not eof
Wend
While i < 3
If i = 2 Then Exit While
i = i + 1
Wend
