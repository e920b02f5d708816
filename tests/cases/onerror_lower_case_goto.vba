Sub Lower()
on error goto Handler
x = 1
Handler:
y = 2
End Sub
