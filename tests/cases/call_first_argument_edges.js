Foo(+1);
Foo(x, y);
Foo("3:04 PM");
Foo(new Scripting.Dictionary, !(a == b));
d = new Collection;
x = new Collection;
