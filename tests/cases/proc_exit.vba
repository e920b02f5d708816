Function F()
Do
Exit Do
Loop
For i = 1 To 3
Exit For
Next
While x
Exit While
Wend
Exit Function ' leave
Exit Property
Exit Foo Bar
Exit
End Function
Sub S
Exit Function
End Sub
