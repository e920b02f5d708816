' Builds the weekly report sheet.
Option Explicit

Private Const MAX_ROWS = 500

Function CleanName(ByVal s As String) As String
    Dim i As Integer
    Dim ch As String
    CleanName = ""
    For i = 1 To Len(s)
        ch = Mid(s, i, 1)
        If ch Like "[A-Za-z0-9]" Then
            CleanName = CleanName & ch
        ElseIf ch = " " Then
            CleanName = CleanName & "_"
        End If
    Next
End Function

Function LastRow(ws) As Long
    Dim r As Long
    r = MAX_ROWS
    Do
        If ws.Cells(r, 1).Value <> "" Then Exit Do
        r = r - 1
    Loop Until r = 1
    LastRow = r
End Function

Sub BuildReport()
    Dim ws As Object, target As Object
    Dim row As Long, col As Integer
    Dim names() As String
    Set target = Worksheets("Report")
    target.Cells.ClearContents
    row = 1
    For Each ws In ThisWorkbook.Worksheets
        If ws.Name <> target.Name Then
            target.Cells(row, 1).Value = CleanName(ws.Name)
            For col = 10 To 2 Step -1
                If IsEmpty(ws.Cells(1, col)) Then
                    target.Cells(row, col).Value = "-"
                Else
                    target.Cells(row, col).Value = ws.Cells(1, col).Value
                    Exit For
                End If
            Next col
            row = row + 1
        End If
    Next ws
    While row > 1 And target.Cells(row, 1).Value = ""
        row = row - 1
    Wend
    Debug.Print "Rows written: " & row
End Sub
