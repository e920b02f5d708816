' Errors passed over with On Error Resume Next, each one read from Err.
Sub Main()
  Dim k As Integer, total As Long, i As Integer
  On Error Resume Next
  total = 1 \ 0
  Debug.Print "Divide: " & Err.Number & " " & Err.Description
  k = 40000
  Debug.Print "Assign: " & Err.Number & " " & Err.Description
  total = CLng("12x")
  Debug.Print "Convert: " & Err.Number & " " & Err.Description
  Err.Clear
  Debug.Print "Cleared: " & Err.Number
  For i = 1 To 3
    Err.Clear
    total = total + CLng(Mid("4x6", i, 1))
    Debug.Print "Digit " & i & ": " & Err.Number & ", total " & total
  Next i
  Err.Raise 1000, "Report", "No lines"
  Debug.Print "Raised: " & Err.Number & " " & Err.Source & " " & Err.Description
  On Error GoTo 0
  Debug.Print "Off: " & Err.Number
  ShowSource
  Debug.Print "Parsed: " & TryParse("12") & " " & TryParse("x") & ", Err " & Err.Number
End Sub

' Err is cleared when the procedure that trapped the error returns.
Function TryParse(ByVal s As String) As Boolean
  Dim n As Long
  On Error Resume Next
  n = CLng(s)
  If Err.Number <> 0 Then Exit Function
  TryParse = True
End Function

Sub ShowSource()
  On Error Resume Next
  Err.Raise 5
  Debug.Print "Source: " & Err.Source & ", " & Err.Description
End Sub
