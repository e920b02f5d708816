With obj
.Size = 10
With .Font
.Bold = True
End With
End With
