// heading
s = a + b;
a = 1 + 2 + 3;
x = 1; // see a_
y = 2;
z = 3;
Foo(1, 2);
