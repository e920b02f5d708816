Type T
#If Win64 Then
h As LongLong
#Else
h As Long ' 32-bit
#End If
End Type
Select Case n
#If A Then
Case 1
#Else
Case 2
#End If
y = 1
End Select
For i = 1 To 2
#if B then
x = i
#else
Next
#end   if
Next
