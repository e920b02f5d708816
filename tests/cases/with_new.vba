With New Collection ' tmp
.Add 1
End With
With New Scripting.Dictionary
.Add "k", .Count
End With
