' Handlers as VBA runs them: Resume Next, Resume after a fix, Resume at a
' label, a handler armed twice, errors let out to the caller, and GoTo.
Sub Main()
  SkipBadValues
  RetryAfterFix
  ResumeAtLabel
  ArmedTwice
  Guard "LetOut"
  Guard "HandlerFails"
  Jumps
  Debug.Print "Parsed: " & ParsedOr("12", 0) & " " & ParsedOr("x", -1)
End Sub

Sub SkipBadValues()
  Dim total As Long
  On Error GoTo BadValue
  total = total + CLng("10")
  total = total + CLng("x")
  total = total + CLng("5")
  Debug.Print "Total " & total
  Exit Sub
BadValue:
  Debug.Print "Skipped: " & Err.Description
  Resume Next
End Sub

Sub RetryAfterFix()
  Dim text As String, n As Long
  text = "4x"
  On Error GoTo Fix
  n = CLng(text) * 2
  Debug.Print "Doubled " & n & " after fixing, Err " & Err.Number
  Exit Sub
Fix:
  Debug.Print "Fixing " & text & " (" & Err.Number & ")"
  text = "4"
  Resume
End Sub

Sub ResumeAtLabel()
  On Error GoTo Fail
  Err.Raise 13
  Debug.Print "not reached"
Done:
  Debug.Print "Resumed at Done, Err " & Err.Number
  Exit Sub
Fail:
  Resume Done
End Sub

Sub ArmedTwice()
  Dim stage As String
  stage = "one"
  On Error GoTo First
  Err.Raise 1001
  On Error GoTo Second
  stage = "two"
  Err.Raise 1002
  Debug.Print "Done after " & stage
  Exit Sub
First:
  Debug.Print "First handler: " & Err.Number & " in " & stage
  Resume Next
Second:
  Debug.Print "Second handler: " & Err.Number & " in " & stage
  Resume Next
End Sub

Sub Guard(ByVal which As String)
  On Error GoTo Caught
  If which = "LetOut" Then
    LetOut
  Else
    HandlerFails
  End If
  Debug.Print "not reached"
  Exit Sub
Caught:
  Debug.Print which & " let out " & Err.Number & ": " & Err.Description
End Sub

Sub LetOut()
  On Error GoTo Local
  On Error GoTo 0
  Debug.Print "Handler off"
  Err.Raise 9
  Debug.Print "not reached either"
  Exit Sub
Local:
  Debug.Print "wrong handler"
End Sub

Sub HandlerFails()
  On Error GoTo Oops
  Err.Raise 5
  Exit Sub
Oops:
  Debug.Print "Handling " & Err.Number
  Err.Raise 11
End Sub

Sub Jumps()
  Dim i As Integer
  Debug.Print "Start"
  GoTo Middle
  Debug.Print "skipped"
Middle:
  For i = 1 To 10
    If i = 3 Then GoTo Found
  Next i
  Debug.Print "not found"
Found:
  Debug.Print "Found at " & i
  For i = 1 To 5
    If i Mod 2 = 0 Then GoTo NextNumber
    Debug.Print "Odd " & i
NextNumber:
  Next i
End Sub

Function ParsedOr(ByVal text As String, ByVal fallback As Long) As Long
  On Error GoTo Fail
  ParsedOr = CLng(text)
  Exit Function
Fail:
  ParsedOr = fallback
End Function
