Sub S()
On Error GoTo Fail
x = 1
Fail:
y = 2
