x.Set = 1
y = x.Let
