Sub SalesReport()
    Dim ws As Worksheet, summary As Worksheet
    Dim lastRow As Long, r As Long
    Application.ScreenUpdating = False
    Set ws = ThisWorkbook.Worksheets("Sales")
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    For r = lastRow To 2 Step -1
        If IsEmpty(ws.Cells(r, 1).Value) Then ws.Rows(r).Delete
    Next r
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    With ws.Range("A1:C1")
        .Font.Bold = True
        .Interior.Color = RGB(221, 235, 247)
    End With
    ws.Range("C2:C" & lastRow).NumberFormat = "#,##0.00"
    ws.Cells(lastRow + 1, 1).Value = "Total"
    ws.Cells(lastRow + 1, 3).Formula = "=SUM(C2:C" & lastRow & ")"
    ws.Columns("A").ColumnWidth = 18
    Set summary = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    summary.Name = "Summary"
    summary.Range("A1").Value = "Largest"
    summary.Range("B1").Value = Application.WorksheetFunction.Max(ws.Range("C2:C" & lastRow))
    summary.Range("A2").Value = "North"
    summary.Range("B2").Value = WorksheetFunction.SumIf(ws.Range("A2:A" & lastRow), "North", ws.Range("C2:C" & lastRow))
    summary.Range("B2").Font.Italic = True
    summary.Range("B2").Font.Color = vbRed
    summary.Range("B2").Font.Size = 12
    summary.Range("A3").Value = DateAdd("d", 1, ws.Range("D2").Value)
    Debug.Print "Rows: " & (lastRow - 1)
    Application.ScreenUpdating = True
End Sub
