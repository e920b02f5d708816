(EOF) ' note
x = 1
  (EOF)  
y = 2
If a Then
