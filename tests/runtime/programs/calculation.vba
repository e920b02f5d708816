' Prices an order with quantity discounts, then a few loops over numbers.
Function Discount(quantity)
    Select Case quantity
        Case Is >= 100
            Discount = 0.15
        Case 50 To 99
            Discount = 0.1
        Case 10, 20, 30
            Discount = 0.05
        Case Else
            Discount = 0
    End Select
End Function

Sub Main()
    Dim quantities As Variant
    Dim prices As Variant
    Dim i As Integer
    Dim total As Double
    Dim lineTotal As Double
    Dim years As Integer
    Dim balance As Double

    quantities = Array(5, 10, 60, 150)
    prices = Array(2.5, 4, 1.25, 0.8)
    total = 0
    For i = 0 To UBound(quantities)
        lineTotal = quantities(i) * prices(i) * (1 - Discount(quantities(i)))
        total = total + lineTotal
        Debug.Print quantities(i), Discount(quantities(i)), Format(lineTotal, "0.00")
    Next i
    Debug.Print "Total", Format(total, "#,##0.00"), Round(total)

    balance = 1000
    years = 0
    Do While balance < 2000
        balance = balance * 1.07
        years = years + 1
    Loop
    Debug.Print "Doubled after", years, Format(balance, "0.00")
    Debug.Print "Formula", Format(1000 * 1.07 ^ years, "0.00")

    Debug.Print Int(-8.4), Fix(-8.4), CInt(2.5), CInt(3.5), 17 Mod 5
    Debug.Print Round(2.5), Round(3.5), Round(2.345, 2), Sgn(-3), Abs(-3)
    For i = 10 To 1 Step -3
        Debug.Print String(i, "*")
    Next i
End Sub
