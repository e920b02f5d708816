Foo	x:Bar,a b
Baz
With m
Select Case k
Case "A": SetP .x, 1
Case "B"
SetP .y, 2
End Select
End With
x = 1: MsgBox (a), b ' after a colon
