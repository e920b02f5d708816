a = 3 @ 4
MyCheck = A > B Imp C > B
x = 1: y = 2 @ 3: z = 4
Foo 1 To 2 ' c
