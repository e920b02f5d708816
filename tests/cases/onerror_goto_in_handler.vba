Function F()
On Error GoTo Fail
If a Then
On Error GoTo Other ' again
End If
On Error GoTo 0
Exit Function
Fail:
On Error GoTo Retry
F = 1
End Function
Sub Next1()
On Error GoTo Done
x = 1
Done:
End Sub
