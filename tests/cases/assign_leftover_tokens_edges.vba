x = a b
Foo x To y
x.Value = 1 2: y = 3
n = f(1) )
Total = 3 Step
