Function Sum(list) As Double
On Error GoTo Bad
For Each v In list
Do Until v < 10
v = v / 10
Loop
Select Case v
Case Is < 0: Exit Function
Case Else
Sum = Sum + v
End Select
Next
Exit Function
Bad:
Sum = 0
End Function
