If x > 0 Then y = 1 Else y = 2
