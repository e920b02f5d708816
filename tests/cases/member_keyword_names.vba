If c.Type = 1 Then n = x.To
Select Case f.Type
Case 1
y = 2
End Select
b = x.To(1).Select = 1
