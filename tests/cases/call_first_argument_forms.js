Check(!ok, "m");
col.Add(new Collection);
CopyMemory(p, q, 8);
Foo(0xFF);
y = Foo(new Collection, 1);
