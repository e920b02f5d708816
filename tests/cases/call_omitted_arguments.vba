MsgBox "a", , "b"
Show f,
Debug.Print "n="; n; "!"
Call Foo(1, , 2)
