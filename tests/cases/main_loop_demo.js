// demo
x = 1; // one
Foo();
