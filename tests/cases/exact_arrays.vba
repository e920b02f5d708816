Type Order
  Lines(1 To 3) As Currency
  Notes() As String
  Items() As Order
End Type
Dim totals(12) As Double, grid(1 To 5, 0 To 2) As Long
Sub Fill(ByVal n As Long)
  Dim names() As String, orders(2) As Order, copy, v As Variant, i&
  ReDim names(1 To n)
  ReDim Preserve names(1 To n + 1) As String
  ReDim scratch(n, 2)
  names(n) = "x": grid(Len(names(n)), UBound(grid, 2)) = 1
  copy = names
  totals(i) = totals(i) + 1: names(1) = n: grid(1, 0) = 2.5
  ReDim orders(1).Notes(2)
  With orders(0)
    ReDim .Notes(n)
    .Lines(1) = 2.5
  End With
  For Each v In grid
    i = i + v
  Next
  Erase names, scratch
End Sub
Sub Grow(list() As Long, ByVal n As Long)
  ReDim Preserve list(n)
  list(n) = n / 2
End Sub
