Function F()
Do
Exit Do
Loop
Exit Function
Exit Property
End Function
Property Get Size() As Long
If n = 0 Then Exit Property
if m = 0 then exit property
Size = n
End Property
Property Let Size(v) ' store
If v < 0 Then EXIT PROPERTY
n = v
End Property
Sub S()
Exit Property
End Sub
Exit Property
