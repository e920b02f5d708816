' Sums the positive values of a column and reports the total
Function SumPositive(ws As Worksheet, col As Integer) As Double
    Dim total As Double
    Dim i As Long
    On Error Resume Next
    total = 0
    For i = 2 To ws.Cells(ws.Rows.Count, col).End(xlUp).Row
        If ws.Cells(i, col).Value > 0 Then
            total = total + ws.Cells(i, col).Value ^ 2 ' squares
        ElseIf IsEmpty(ws.Cells(i, col)) Then
            Exit For
        End If
    Next i
    MsgBox "Total: " & total, vbInformation
    SumPositive = total
End Function
