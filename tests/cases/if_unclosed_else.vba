If a Then
b = 1
Else
b = 2
