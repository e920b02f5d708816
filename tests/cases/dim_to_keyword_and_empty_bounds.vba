Dim a() As String
a(0) = "x"
Dim t(Total)
Dim u(1 To Total)
Dim w(1 To Total, Top)
Dim v(0 To n - 1, 5)
ReDim e(1 To Total)
ReDim z(Total)
ReDim f(1 to 3)
