Attribute VB_Name = "Point"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
' A class pasted without its designer header: its attribute lines tell
Public X As Double
Public Y As Double

Public Function Length() As Double
    Length = Sqr(X * X + Y * Y)
End Function
