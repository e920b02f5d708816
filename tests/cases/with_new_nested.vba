Sub Fill(ws)
With ws
With New Collection: .Add 1: End With
.Name = "a"
End With
With New Collection
n = .Count
End With
End Sub
