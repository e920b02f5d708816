#End If
#Else
x = 1
#If A Then
#If B Then
a = 1
#Else
Set b = c
#End If
If a Then b = 1
#Else ' other
If a Then b = 2
' note
#If C Then
d = 1
#End If
#End If
#If Mac _
Then
e = 1
#End	If
#IfDef = 1
