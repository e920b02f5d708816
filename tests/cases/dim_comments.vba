Dim a(10) ' table
Dim m(2, 3) ' grid
Dim x, y As Long ' pair
Sub S
Dim g(1, 1) ' inner
End Sub
