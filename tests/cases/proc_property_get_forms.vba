Private Property Get Name() As String: Name = m_s: End Property
Property Get Item(i) As Variant
If i < 0 Then Exit Property
Set ITEM = m(i)
Me.Item = 1
GetItem = 2
End Property
Property Let Count(v)
Count = v
End Property
Function Other()
Name = 3
End Function
