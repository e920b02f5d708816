#Const DEV = 1
#If DEV Then
x = 1
#ElseIf Mac Then
x = 2
#Else
x = 3
#End If
