Type T
default As Long
End Type
Dim t As T
t.default = 1
