// x = a b; // <<<!!! Manual modification necessary!
// Foo x To y; // <<<!!! Manual modification necessary!
// x.Value = 1 2: y = 3; // <<<!!! Manual modification necessary!
// n = f(1) ); // <<<!!! Manual modification necessary!
// Total = 3 Step; // <<<!!! Manual modification necessary!
