Private const C = 1
Public sub S()
End Sub
Private declare Function F Lib "k" ()
REDIM a(5)
Sub Fill(optional ByRef c as Variant)
static cache as Long
redim preserve b(n)
End Sub
PRIVATE FUNCTION G(OPTIONAL x = 2) AS LONG
Dim v(2)
ReDim PRESERVE v(4, 4)
End Function
global g as Integer
friend Sub H()
End Sub
public Type P
x As Long
End Type
