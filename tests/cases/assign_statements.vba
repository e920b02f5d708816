x = 1
Set d = New Collection
Let n = 2
a = Array(1, 2)
a(0) = 5
x = ArrayOf(3)
x(1) = a(1)
y = array(1)
y(1) = 2
x = a b
ws.Range("A1").Value = 3
rs!Name = 1
With ws
.Visible = True
End With
