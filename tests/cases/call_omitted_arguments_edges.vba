Debug.Print x;
MsgBox , "b"
Show f, : y = 1
Call Foo 1, , 2
Call Foo 1,
