Select Case n ' choose
' first comment
' second
Case 1
x = 1
End Select
