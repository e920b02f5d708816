Type Point
x As Long
End Type
Dim p As Point
Dim p As Point, i As Long
Dim q As point
Dim r As New Point
Dim h(3) As Point
Dim g(2, 2) As Point
