With ws
.Type = 2
v = .Select(1).Mod + (.To)
End With
Dim a(n.To)
r = x.type.Then!End
