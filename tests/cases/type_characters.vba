M% = 1
t = 0.1@ * n& + 2!
s$ = Left$(s$, 2)
v = rs!Name
Dim t%, s$
total = total + 1.5E3# * cnt&
Function Twice%(ByVal n&)
Twice% = n& * 2#
End Function
x = a&b & c
If k% = 0 Then Debug.Print x#, y@
