MsgBox("a", undefined, "b");
Show(f, undefined);
Debug.Print("n=", n, "!");
Foo(1, undefined, 2);
