y = d(k)(0)(i)
If (a(i) <> d(k)(0)(i)) Then z = 1
x = f(1)(2)(3)
Dim m(3)
v = m(1)(2)(3).Name
Foo d(k)(0)(i), 2
