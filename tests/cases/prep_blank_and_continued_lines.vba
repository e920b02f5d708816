' heading

   	  
s = a + _
b
a = 1 + _
2 + _
3
x = 1 ' see a_
y = 2
_
z = 3
Foo _
  1, _
  2
