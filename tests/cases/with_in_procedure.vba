Sub Fmt()
With Range("A1") ' cell
.Value = 1
.Font.Bold = True
x = .Row + 1
.ClearContents
Call .Select
End With ' gone
y = 2
End Sub
