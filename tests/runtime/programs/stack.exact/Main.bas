Sub Main()
  Dim s As New Stack, i As Integer
  For i = 1 To 4
    s.Push i * 2.5
  Next
  Debug.Print "Size: " & s.Size() & ", recent: " & s.Latest()
  Debug.Print "Popped: " & s.Pop() & " " & s.Pop() & ", size: " & s.Size()
  s.Pop
  s.Pop
  Debug.Print "Empty: " & s.Size()
End Sub
