' Monthly report: totals per region, written to the Summary sheet
Option Explicit

Type RegionTotal
    Name As String
    Amount As Double
End Type

Function CollectTotals(ws As Worksheet) As Long
    Dim r As Long, n As Long
    Dim totals(20) As RegionTotal
    On Error Resume Next
    n = 0
    For r = 2 To ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
        If ws.Cells(r, 3).Value > 0 Then
            n = n + 1
            totals(n).Name = ws.Cells(r, 1).Value
            totals(n).Amount = ws.Cells(r, 3).Value ^ 2 ' weighted
        ElseIf IsEmpty(ws.Cells(r, 1)) Then
            Exit For
        End If
    Next r
    GoSub WriteSummary
    CollectTotals = n
    Exit Function
WriteSummary:
    Worksheets("Summary").Range("A1").Value = n
    Return
End Function

Sub ShowReport()
    Dim count As Long
    count = CollectTotals(Worksheets("Data"))
    With Worksheets("Summary")
        .Range("B1").Value = Format(Now, "yyyy-mm-dd")
        .Activate
    End With
    MsgBox count & " regions", vbInformation, "Report"
End Sub
