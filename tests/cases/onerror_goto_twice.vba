Sub T()
On Error GoTo EH
On Error GoTo EH
x = 1
EH:
y = 2
End Sub
