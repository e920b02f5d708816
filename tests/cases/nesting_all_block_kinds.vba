Sub Main()
With Sheet1
For i = 1 To 3
If .Cells(i, 1) > 0 Then
Select Case i
Case 1
Do While j < i
j = j + 1
While k < j
k = k + 1
Wend
Loop
Case Else
For Each c In .Rows(i).Cells
c.Value = 0
Next
End Select
End If
Next i
End With
End Sub
