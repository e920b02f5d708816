// y = &HFF& + &h1; // <<<!!! Manual modification necessary!
z = exp(0x10, 2);
// w = &H10^2; // <<<!!! Manual modification necessary!
Foo(0xFF, 0xA);
