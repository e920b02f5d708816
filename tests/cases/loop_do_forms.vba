Do
i = i + 1
Loop Until i > 10
Do While a
b = b + 1
Loop While b < 5
Do Until done ' wait
DoEvents
Loop
Do ' forever
If x Then Exit Do
Loop
do while i < 10
i = i + 1
loop until i = 5 ' stop
