y = obj.Set
obj.Let = 2
Call rs!Private(3)
Set o = x.Set.static
With w
  Let .Set = .let + 1
End With
