Sub Scan()
On Error GoTo Oops
For i = 1 To 2
If a(i) Then
n = n + 1
End If
Next
Oops: ' lost
For j = 1 To 2
Debug.Print j
Next
End Sub
