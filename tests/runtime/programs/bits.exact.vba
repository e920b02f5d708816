' Flags in bits, an average rounded as VBA rounds, and text compared.
Sub Main()
  Dim flags As Long, mask As Long, avg As Integer, i As Integer
  Dim name As String
  flags = 12
  mask = 10
  Debug.Print "Both: " & (flags And mask)
  Debug.Print "Either: " & (flags Or mask)
  Debug.Print "Not zero: " & Not 0
  avg = 5 / 2
  Debug.Print "Average: " & avg
  avg = 7 / 2
  Debug.Print "Average: " & avg
  For i = 1 To 3
    name = name & i
  Next i
  Debug.Print "Name: " & name
  Debug.Print "Less: " & ("10" < "9") & " " & (10 < 9)
  Debug.Print "Power: " & -2 ^ 2 & " " & 2 ^ 3 ^ 2
End Sub
