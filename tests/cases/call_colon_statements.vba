Call Foo(1): Bar 2
Call Baz: x = 3
Private Sub B_Click(): Call Go(Me): End Sub
Call Foo 1, 2: Call Qux(a)(1): y = 4
Call Foo 1,: Call Bar
Call Baz(1):
