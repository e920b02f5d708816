Dim m(2, 3)
Dim c(2, 3, 4) As Double
x = m(1, 2) + c(0, 1, 2)
