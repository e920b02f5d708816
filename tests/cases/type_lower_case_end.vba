Type Point
x As Long
end type
y = 1
