For i = 1 To 3 ' outer
For j = 1 To 2
t = t + i * j
Next j ' inner done
Next i
For i = 1 To 2
For j = 1 To 3
x = i * j
If x > 4 Then Exit For
Next j, i
y = 1
