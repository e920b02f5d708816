y = d(k)(0)(i);
if ((a(i) != d(k)(0)(i))) {
  z = 1;
}
x = f(1)(2)(3);
var m = new Array(3);
v = m[1](2)(3).Name;
Foo(d(k)(0)(i), 2);
