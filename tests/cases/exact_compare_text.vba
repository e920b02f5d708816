Option Compare Text
Function Same(ByVal s As String, ByVal t As String) As Boolean
  Same = s = t Or s Like t & "*" Or s < t
End Function
