Foo +1
Foo ByRef x, y
Foo #3:04 PM#
Foo New Scripting.Dictionary, Not a = b
Set d = New Collection
x = New Collection
