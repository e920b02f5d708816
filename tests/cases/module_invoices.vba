Attribute VB_Name = "Invoices"
Option Explicit

' Totals and discounts for the invoice sheet.
Type LineItem
    Sku As String
    Qty As Long
    Price As Double
End Type

Const TAX_RATE = 0.19
Dim gItems(100)
Dim gCount As Long

Public Function Discount(ByVal total As Double, customer As String) As Double
    Select Case total
        Case Is >= 1000
            Discount = total * 0.1
        Case 500 To 999.99
            Discount = total * 0.05
        Case Else
            Discount = 0
    End Select
    If customer = "VIP" Then Discount = Discount + 25
End Function

Sub LoadItems()
    Dim r As Long
    Dim item As LineItem
    gCount = 0
    With Worksheets("Items")
        r = 2
        Do While .Cells(r, 1).Value <> ""
            gCount = gCount + 1
            gItems(gCount) = .Cells(r, 1).Value
            r = r + 1
        Loop
    End With
End Sub

Sub WriteTotals()
    Dim i As Long, total As Double
    On Error GoTo Failed
    total = 0
    For i = 1 To gCount
        total = total + gItems(i) ' running sum
    Next i
    With Worksheets("Summary")
        .Range("B1").Value = total
        .Range("B2").Value = Discount(total, .Range("A1").Value)
        .Range("B3").Value = (total - .Range("B2").Value) * (1 + TAX_RATE)
    End With
    Exit Sub
Failed:
    MsgBox "Could not write totals: " & Err.Description, vbExclamation
End Sub
