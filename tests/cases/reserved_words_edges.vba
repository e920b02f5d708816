Type K
new As Long
class As T2
var
End Type
Function switch(case, Optional default = 1)
Dim arguments, eval(2)
typeof = void + eval(1)
With obj
.catch = this
x = .finally!try
End With
switch = arguments
End Function
Dim True1, Class, null
