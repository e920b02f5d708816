Foo	x:Bar,a b
Baz
