' Marks overdue invoices and notes the reminders due
Sub MarkOverdue(ws As Worksheet)
    Dim r As Long, due As Long
    due = 0
    For r = 2 To ws.UsedRange.Rows.Count
        If ws.Cells(r, 4).Value < Date Then
            ws.Rows(r).Interior.Color = vbRed
            If ws.Cells(r, 5).Value = "" Then
                ws.Cells(r, 5).Value = "reminder due"
                due = due + 1
        End If
    Next r
    MsgBox due & " reminders due", vbInformation
End Sub
