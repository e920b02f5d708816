Foo
Foo(1)
MsgBox x, y
Foo -1
Foo x + 1, "s"
Debug.Print x
Foo &HFF
Foo #1/2/2000#
Call Foo
Call Foo()
Call Foo(1, 2)
Call Foo 1, 2
Call Foo(1), 2
Call Foo 1: x = 2
call Foo
