#If VBA7 Then
Private Function Foo(ByVal x As LongPtr) As LongPtr
#Else
Private Function Foo(ByVal x As Long) As Long ' old
#End If
Foo = x
End Function
