Private this As TThis
Sub delete(ByVal class)
For in = 1 To 2
this.x = in
Next
obj.delete class, This
End Sub
