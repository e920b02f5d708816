' ByRef arguments: a split into share and rest, swaps of variables,
' elements and fields, a bubble sort with a Swap helper, and a parameter
' handed on to a procedure that assigns it.
Type Pair
  Low As Long
  High As Long
End Type

Const TAX_RATE = 0.25

Sub SplitAmount(ByVal total As Long, ByVal parts As Long, share As Long, leftover As Long)
  share = total \ parts
  leftover = total - share * parts
End Sub

Sub SwapLongs(a As Long, b As Long)
  Dim t As Long
  t = a
  a = b
  b = t
End Sub

Sub Increment(ByRef n As Long, Optional ByVal stepBy As Long = 1)
  n = n + stepBy
End Sub

Sub IncrementTwice(counter As Long)
  Increment counter
  Increment counter, 10
End Sub

Sub CountPast(ByRef n As Long, ByVal last As Long)
  For n = 1 To last
  Next n
End Sub

Sub KeepCopy(ByVal n As Long)
  n = n * 100
End Sub

Sub BubbleSort(values() As Long)
  Dim i As Long, j As Long
  For i = LBound(values) To UBound(values) - 1
    For j = LBound(values) To UBound(values) - 1 - i
      If values(j) > values(j + 1) Then SwapLongs values(j), values(j + 1)
    Next j
  Next i
End Sub

Function Subtotal() As Double
  Subtotal = 40
  Subtotal = Subtotal + 2
End Function

Function Area() As Double
  Area = 3 * 4
End Function

Function Fmt(v As Variant) As String
  Fmt = "[" & v & "]"
End Function

Sub Main()
  Dim share As Long, leftover As Long, total As Double, k As Long
  Dim p As Pair
  Dim nums(4) As Long
  SplitAmount 100, 7, share, leftover
  Debug.Print share & " each, " & leftover & " left"
  Call SwapLongs(share, leftover)
  Debug.Print share & " " & leftover
  p.Low = 9: p.High = 3
  SwapLongs p.Low, p.High
  Debug.Print p.Low & " < " & p.High
  IncrementTwice k
  Debug.Print "k = " & k
  CountPast share, 3
  Debug.Print "past " & share
  KeepCopy k
  Debug.Print "still " & k
  SwapLongs (k), share
  Debug.Print k & " " & share
  nums(0) = 42: nums(1) = 7: nums(2) = 19: nums(3) = 3: nums(4) = 11
  BubbleSort nums
  Debug.Print nums(0) & " " & nums(1) & " " & nums(2) & " " & nums(3) & " " & nums(4)
  total = Subtotal * TAX_RATE
  Debug.Print total & " " & Fmt(Area) & " " & Fmt(Subtotal)
End Sub
