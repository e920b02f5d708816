Foo(1);
Bar(2);
Baz();
x = 3;
function B_Click() {
  Go(Me);
}
Foo(1, 2);
Qux(a)(1);
y = 4;
Foo(1, undefined);
Bar();
Baz(1);

