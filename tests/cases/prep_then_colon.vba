Function F(n)
If n = 0 Then: Exit Function
If a Then: b = 1
If a then: b = 1 Else b = 2
x = 1: If a Then: y = 2
If a Then:
c = 1
End If
If a Then: ' note
c = 2
End If
End Function
