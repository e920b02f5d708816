x = 1: y = 2 ' both
x = 1:
Foo 1: Bar 2
Retry:
L1: x = 1 ' skipped
Foo: Bar
