' Calls as VBA makes them: ByRef arguments the callee assigns, procedures
' named without parentheses, named and omitted arguments, Mid, LSet and
' RSet statements, items assigned, Static variables and a With object
' made once.
Type Point
  X As Long
End Type

Const LIMIT = 9

Sub Assign(target, ByVal value)
  target = value
End Sub

Sub Relay(ByRef held, Optional ByRef extra As Long = 5)
  Assign held, 1
  extra = extra + 1
End Sub

Sub Reads(ByRef a As Long, ByVal b As Long)
  b = a
End Sub

Function Total(Optional ByVal rate As Double = 0.5, Optional note) As Double
  If IsMissing(note) Then Total = Total + rate
  Total = Total * 2
End Function

Function Latest() As Collection
  Set Latest = New Collection
  Latest.Add Total
End Function

Private Static Function Tally(ByRef count As Long) As Long
  Dim seen As Long
  seen = seen + 1
  For count = 1 To seen
  Next
  For Each count In Latest
  Next
  Tally = seen
End Function

Sub Main()
  Dim n As Long, list(3) As Long, p As Point, s As String, d As Object
  Static calls As Long, last
  Assign n, 2: Assign list(n), 3: Assign p.X, 4: Assign n + 1, 6
  Assign (n), 5
  Dim v: Assign v, LIMIT: Assign LIMIT, v
  Relay calls: Relay list(1), n
  Reads n, 1: Call Assign(last, Total)
  n = Total * 2 + Total(note:=1) + Total(, 1)
  Debug.Print Latest.Count, Total(rate:=2), Tally(n)
  MsgBox "Done", Title:="Report " & n
  Mid(s, 2, 1) = "x": Mid$(s, n) = list(2): LSet s = "a": RSet p.X = s
  d("k") = 1: d.Item(n + 1) = "v": Cells(1, n) = 2: list(0) = 1
  Sheets(1).Range("A" & n) = s: ActiveSheet.Cells(n, 1) = s
  With Latest()
    .Add d
  End With
  With p
    .X = 1
  End With
End Sub

Sub Hidden()
  Dim total As Double
  total = 2
  Debug.Print total
End Sub
