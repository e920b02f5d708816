x = 1; // both
y = 2; // both
x = 1;

Foo(1);
Bar(2);
// Retry :; // <<<!!! Manual modification necessary!
// L1 :x == 1; // <<<!!! Manual modification necessary! // skipped
// Foo :Bar; // <<<!!! Manual modification necessary!
