Debug.Print(x, undefined);
MsgBox(undefined, "b");
Show(f, undefined);
y = 1;
Foo(1, undefined, 2);
Foo(1, undefined);
