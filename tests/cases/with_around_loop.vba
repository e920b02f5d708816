With ws
For i = 1 To 3
With .Cells(i, 1)
.Value = i
End With
Next
.Name = "done"
End With
