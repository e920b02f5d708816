Sub Forms()
On Error Resume Next
On Error GoTo 0
on error resume next
On Error  Resume Next ' double space
On Error GoTo  0
On Error Foo
x = 1
End Sub
