MsgBox (a), b
MsgBox (a), b ' note
x, y
x,y z
x,y
