' top note
x = 1 '
x = 2 '   total
Option Explicit ' old
Sub S
' inside
For i = 1 To 2
y = 1:
z = 1: ' two
'   deep  
w = 1 ' a // b
Next
End Sub ' closed
