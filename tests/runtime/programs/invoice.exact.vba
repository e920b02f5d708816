' An invoice: quantities and prices, a discount over a threshold, the tax
' rounded to cents, and flags printed as VBA prints them.
Function LineTotal(ByVal quantity As Long, ByVal price As Currency) As Currency
  LineTotal = quantity * price
End Function

Sub Main()
  Dim items As Long, total As Currency, tax As Double, paid As Boolean
  Dim label As String
  total = total + LineTotal(3, 0.1)
  total = total + LineTotal(2, 0.2)
  items = items + 5
  Debug.Print "Items: " & items
  Debug.Print "Subtotal: " & total
  tax = Round(total * 0.19, 2)
  Debug.Print "Tax: " & tax
  Debug.Print "Discount: " & (total > 0.5)
  Debug.Print "Paid: " & paid
  label = items
  Debug.Print "Label: " & label & "|" & Len(label)
  Debug.Print "Sum: " & 0.1 + 0.2
  Debug.Print "Boxes of 2: " & items \ 2 & " and " & items Mod 2 & " left"
End Sub
