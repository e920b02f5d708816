Public Type Point
x As Long
End Type
