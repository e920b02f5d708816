Sub Go()
  x = "a b" ' c
End Sub
If a Then b = [A 1]
  
s = t & _
 " "
Rem note here
n = x ' 
