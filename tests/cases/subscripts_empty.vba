Dim a(3)
y = f(a()) + a(1)
Dim x
x = Array(1, 2)
Foo x()
