Dim x As Integer
Dim s
Const Pi = 3.14
Dim a As Integer, b As String
Dim c As New Collection
Dim s As String * 10
Dim n As Integer = 5
Dim a(10)
Dim b(1 To 5) As Long
Dim a(10) As Integer
Dim b(3 To 7)
Dim q(1 to 5)
Dim k() = {1, 2, 3}
Dim a(10), n
x = a(1) + b(2) + q(3) + k(0)
n(1) = 2
