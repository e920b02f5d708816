Sub Main
End Sub
Function F
End Function
Function G() As String
End Function
Function H(a) as long
End Function
Function V() As Variant()
End Function
Sub S1(ByVal x)
End Sub
Sub S2(a,b)
End Sub
Private Function P(x As Integer) As Boolean
P = x > 0
p = 1
End Function
Public Sub Q()
End Sub
