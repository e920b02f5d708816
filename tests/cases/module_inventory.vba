' Simple inventory bookkeeping
Type Money
    Amount As Double
    Currency As String * 3
End Type

Type StockItem
    Code As String
    Cost As Money
    Stock(12) As Long
    Reorder
End Type

Global gStock() As StockItem
Global gSize As Integer

Sub Grow(ByVal extra As Integer)
    gSize = gSize + extra
    ReDim Preserve gStock(gSize)
End Sub

Sub Restock(ByRef item As StockItem, qty)
    Dim m As Integer
    If qty <= 0 Then Exit Sub
    For m = 12 To 1 Step -3
        item.Stock(m) = item.Stock(m) + qty \ 4
    Next m
    Do
        qty = qty - 1
        Call Grow(1)
    Loop While qty > 0
End Sub

Function Valuation() As Double
    Dim i As Integer, total As Double
    On Error Resume Next
    For i = 0 To gSize - 1
        With gStock(i)
            Select Case .Cost.Amount
                Case Is < 0: .Reorder = True
                Case 0
                Case Else
                    total = total + .Cost.Amount
            End Select
        End With
    Next
    Valuation = total
End Function
