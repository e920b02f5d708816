With o
ReDim Preserve .Items(0 To n)
End With
ReDim o.Vals(5)
Sub Grow(o, n)
x = 1: ReDim o!V(2) As Long: y = 2 ' all of it
ReDim a(3), b.c(2)
Dim .d
End Sub
