// Foo(a, b(1); // <<<!!! Manual modification necessary!
// r = Bar(1, Baz(2); // <<<!!! Manual modification necessary!
// Call Foo(a, b(1); // <<<!!! Manual modification necessary!
x = 1;
// Foo(a; // <<<!!! Manual modification necessary!
Foo(a, b(1)); // closed
