Type Point
x As Long
