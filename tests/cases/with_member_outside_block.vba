.Value = 1
x = .Count + 1
With ws
.Name = 2
End With
Call .Refresh(1)
y = 1: .Visible = True ' second
Foo (.a), b
With .Range("A1")
.Value = 3
End With
With ws
With .Range("A1")
.Value = 4
End With
End With
