Private Type Pt
x As Long
End Type
Dim p As Pt
Public Typed As Long
