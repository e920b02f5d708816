Type Point
x As Long
y As Long
End Type
Type Rect
topLeft As Point
w As Long
End Type
Dim r As Rect
