Sub Test()
On Error GoTo Fail
x = 1
Exit Sub
Fail:
y = 2
End Sub
