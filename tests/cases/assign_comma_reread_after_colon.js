Foo(x);
Foo(x);
Bar ,a(b);
Baz();
