Type Point
x As Double
End Type
Type Rec ' record
id As Long ' key
name As String * 20
tags(10) As String
flag
' a note
p As point
q As Point ' nested
End Type ' end
type Empty
End Type
Dim e As empty
