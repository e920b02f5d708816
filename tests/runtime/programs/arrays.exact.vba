' Arrays with VBA's bounds: a table of scores, a list that grows, Erase,
' copies and For Each.
Type Team
  Name As String
  Points As Long
  Games(1 To 3) As Integer
  Players() As String
End Type

Sub Main()
  Dim scores(1 To 3, 1 To 2) As Long
  Dim r As Long, c As Long, line As String
  For r = 1 To 3
    For c = 1 To 2
      scores(r, c) = r * 10 + c
    Next c
  Next r
  For r = LBound(scores, 1) To UBound(scores, 1)
    line = ""
    For c = LBound(scores, 2) To UBound(scores, 2)
      line = line & " " & scores(r, c)
    Next c
    Debug.Print "Row " & r & ":" & line
  Next r
  Debug.Print "Bounds: " & LBound(scores, 2) & " to " & UBound(scores, 2)

  Dim a(10) As Integer
  Debug.Print "Elements: " & (UBound(a) - LBound(a) + 1) & ", a(10) = " & a(10)

  Dim names() As String, n As Long, word As Variant
  For Each word In Split("pear fig plum", " ")
    n = n + 1
    ReDim Preserve names(1 To n)
    names(n) = word
  Next
  Debug.Print "List: " & names(1) & ", " & names(n) & "; " & LBound(names) & " to " & UBound(names)
  ReDim names(2)
  Debug.Print "After ReDim: [" & names(0) & "] " & UBound(names)

  Dim total As Long, v As Variant
  For Each v In scores
    total = total + v
  Next
  Debug.Print "Total: " & total

  Dim copy() As Long
  copy = scores
  copy(1, 1) = 0
  Debug.Print "Copy: " & copy(1, 1) & ", original: " & scores(1, 1)

  Erase scores
  Debug.Print "Erased: " & scores(3, 2) & ", " & UBound(scores, 1)

  Dim t(1) As Team
  t(1).Name = "Blue"
  t(1).Points = 3
  Debug.Print "Team: " & t(1).Name & " " & t(1).Points & ", " & t(0).Points
  t(1).Games(3) = 2
  ReDim t(1).Players(1 To 2)
  t(1).Players(2) = "Ann"
  With t(0)
    ReDim .Players(0)
    .Players(0) = "Bo"
  End With
  Debug.Print "Games: " & t(1).Games(3) & " " & t(0).Games(3) & ", players: " & t(1).Players(2) & " " & t(0).Players(0) & " " & UBound(t(1).Players)

  Dim counts() As Long
  ReDim counts(1)
  Grow counts, 3
  Debug.Print "Grown: " & UBound(counts) & " " & counts(3)

  ReDim grid(2, 3)
  grid(2, 3) = "x"
  Debug.Print "Grid: " & UBound(grid, 1) & " " & UBound(grid, 2) & " " & grid(2, 3)
End Sub

' An array passed to a procedure is the caller's: ReDim Preserve grows it.
Sub Grow(list() As Long, ByVal n As Long)
  ReDim Preserve list(n)
  list(n) = n / 2
End Sub
