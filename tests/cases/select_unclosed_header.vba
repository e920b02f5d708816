x = 1
Select Case x
