Option Compare Text
Function Same(ByVal s As String, ByVal t As String) As Boolean
  Same = s = t Or s Like t & "*" Or s < t
End Function
Function Group(ByVal s As String, ByVal n As Long, v) As Long
  Select Case s
    Case "abc", "X" To "Z": Group = 1
    Case Is > "m": Group = 2
  End Select
  Select Case n
    Case 1 To 3, 5, Is >= v: Group = 3
  End Select
End Function
