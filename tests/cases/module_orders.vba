' Order import from the CSV sheet
Option Explicit

Dim gStatus(3) As String

Sub InitStatus()
    gStatus(0) = "new"
    gStatus(1) = "paid"
    gStatus(2) = "shipped"
End Sub

Function StatusCode(ByVal s As String) As Integer
    Select Case LCase(Trim(s)) ' normalised
        Case "new", "open": StatusCode = 0
        Case "paid"
            StatusCode = 1
        Case "shipped", "sent"
            StatusCode = 2
        Case Else
            StatusCode = -1
    End Select
End Function

Function ImportOrders(src As Object) As Long
    Dim n As Long, r As Long
    Dim grid(2, 3) As Variant
    On Error GoTo BadRow
    n = 0
    r = 2
    Do Until IsEmpty(src.Cells(r, 1)) ' until blank row
        With src.Rows(r)
            If StatusCode(.Cells(1, 3).Value) < 0 Then
                .Interior.Color = vbRed
            Else
                n = n + 1
                With .Font
                    .Bold = False
                    .Size = 10
                End With
            End If
        End With
        r = r + 1
    Loop
    ImportOrders = n
    Exit Function
BadRow: ' log and give up
    Debug.Print "Bad row " & r
    ImportOrders = -r
End Function

Sub Retry()
    Dim tries As Integer
    tries = 0
    While tries < 3 ' at most three
        tries = tries + 1 ' next attempt
        If ImportOrders(Worksheets("CSV")) >= 0 Then tries = 99
    Wend
End Sub
