ReDim d(5)
d(1) = 1
ReDim e(1 To 10)
ReDim s(3) As String
ReDim t()
Dim a(10)
ReDim Preserve a(20)
ReDim a(30) ' grows, writes nothing
Dim m(2, 3)
ReDim m(4, 5)
ReDim Preserve m(1 To 6, 7) As Long
