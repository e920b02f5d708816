Sub Save(ok)
If ok Then
On Error GoTo Fail
Kill "x.tmp"
End If
Exit Sub
Fail:
MsgBox "no"
End Sub
Sub Others(v)
If v Then
x = 1
Else
On Error GoTo E1
End If
With v
On Error GoTo E2
End With
Select Case v
Case 1
On Error GoTo E3
End Select
For i = 1 To 2
On Error GoTo E4
Next
Do While v
On Error GoTo E5 ' in a loop
Loop
E1:
End Sub
On Error GoTo Top
If True Then
On Error GoTo Top
End If
Function Later()
On Error GoTo Bad
Later = 1
Bad:
End Function
