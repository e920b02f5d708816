Sub Quiet(ByVal path As String)
  Dim size As Long
  size = 1 ' before
  On Error Resume Next ' pass over
  Call Kill(path)
  If size > 0 Then size = FileLen(path): Debug.Print size
  Err.Clear
  On Error GoTo 0
  size = 2
End Sub
Function Parse(ByVal s As String) As Long
  Dim n As Long
  On Error GoTo Bad
  n = CLng(s)
  Parse = n
  Exit Function
Bad: Parse = -1 ' fallback
  If s = "" Then Exit Function
  Debug.Print "bad " & s
End Function
Sub Steps(ByVal v As Long)
  Dim i As Long
  On Error GoTo Retry
  For i = 1 To v
    If i = 3 Then GoTo Done
    Do While i > 5
      GoTo Inner
Inner:
    Loop
  Next i
done: Debug.Print i: Exit Sub
Retry:
  v = 0
  Resume
  On Error GoTo Nowhere
  Resume Elsewhere
End Sub
Sub Unarmed()
  On Error GoTo 0
  GoTo Later
  Debug.Print "kept"
End Sub
Sub SkipRows(ByVal last As Long)
  Dim r As Long, c As Long
  For r = 1 To last
    If r = 2 Then GoTo NextRow
    For c = 1 To 3
      If c = r Then GoTo NextRow
    Next c
NextRow:
  Next r
  Do
    r = r - 1
    If r > 2 Then GoTo Again
    Debug.Print r
Again:
  Loop Until r = 0
End Sub
