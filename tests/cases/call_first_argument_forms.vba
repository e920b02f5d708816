Check Not ok, "m"
col.Add New Collection
CopyMemory ByVal p, ByVal q, 8
Foo &HFF
Set y = Foo(New Collection, 1)
