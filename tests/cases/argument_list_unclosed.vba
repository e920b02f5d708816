Foo(a, b(1)
r = Bar(1, Baz(2)
Call Foo(a, b(1)
x = 1: Foo(a
Foo(a, b(1)) ' closed
