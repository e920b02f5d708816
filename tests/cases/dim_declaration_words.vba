Public Total As Long
Private Const Max = 10
Global Const G = 1
Global g2 As String
Static cnt As Long
Private Grid(3)
x = Grid(1)
