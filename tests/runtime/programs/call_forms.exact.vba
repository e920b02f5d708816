' Named and omitted arguments, Optional defaults and IsMissing, a Static
' counter, Mid, LSet and RSet statements, items assigned to a Dictionary
' and to cells, and a With block whose object is made once.
Function Describe(name As String, Optional age As Integer = 30, Optional city As String = "Paris", Optional note) As String
  Dim text As String
  text = name & " (" & age & ", " & city & ")"
  If IsMissing(note) Then
    text = text & " no note"
  Else
    text = text & " note: " & note
  End If
  Describe = text
End Function

Function Box(a, Optional b, Optional c = 3) As String
  Box = a & "/" & IIf(IsMissing(b), "missing", b) & "/" & c
End Function

Function NextTicket() As Long
  Static issued As Long
  issued = issued + 1
  NextTicket = issued
End Function

Function Tag() As String
  Static name As String
  name = name & "x"
  Tag = name
End Function

Function NewList() As Collection
  Static made As Integer
  made = made + 1
  Set NewList = New Collection
  NewList.Add "list " & made
End Function

Sub Main()
  Dim s As String, fixed As String, d As Object, i As Integer
  Debug.Print Describe("Ann")
  Debug.Print Describe("Bob", , "Rome")
  Debug.Print Describe(city:="Oslo", name:="Cy", note:="hi")
  Debug.Print Describe("Di", 41, note:=7)
  Debug.Print Box(1) & " " & Box(1, , 9) & " " & Box(c:=5, a:=0, b:="x")
  For i = 1 To 3
    NextTicket
  Next i
  Debug.Print "ticket " & NextTicket()
  Debug.Print Tag & "-" & Tag
  s = "abcdef"
  Mid(s, 2, 3) = "XYZW"
  Debug.Print s
  Mid(s, 5) = "12345"
  Debug.Print s
  fixed = "12345"
  LSet fixed = "ab"
  Debug.Print "[" & fixed & "]"
  RSet fixed = "xy"
  Debug.Print "[" & fixed & "]"
  Set d = CreateObject("Scripting.Dictionary")
  d("apple") = 3
  d.Item("pear") = 5
  d("apple") = d("apple") + 1
  Debug.Print d.Count & " " & d("apple") & " " & d.Item("pear")
  Range("A1") = 5
  ActiveSheet.Range("B2") = 7
  ActiveSheet.Cells(3, 1) = "x"
  Cells(4, 1) = 2
  Debug.Print Range("A1").Value & " " & Cells(2, 2).Value & " " & Range("A3").Value & " " & Cells(4, 1).Value
  With NewList()
    .Add "second"
    Debug.Print "size " & .Count & " " & .Item(1)
  End With
  Debug.Print NewList().Item(1)
End Sub
