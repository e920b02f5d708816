y = obj.Set;
obj.Let = 2;
rs.Private(3);
o = x.Set.Static;
// With w
w.Set = w.let + 1;
