y = &HFF& + &h1
z = &H10 ^ 2
w = &H10^2
Foo &HFF&, &HA^
