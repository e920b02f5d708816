var a = new Array(3);
y = f(a) + a[1];
var x; 
x = new Array(1, 2);
Foo(x);
