Function SafeDiv(a, b) ' divide
On Error GoTo Handler ' guard
SafeDiv = a / b
Exit Function
Handler: SafeDiv = 0
Debug.Print "failed" ' report
SafeDiv = -1
End Function ' done
