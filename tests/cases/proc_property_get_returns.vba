Public Property Get Count() As Long
count = m_n
Count(1) = 2
End Property
Function GetX()
X = 1
End Function
