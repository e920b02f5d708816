Foo(x);
// Bar,a b; // <<<!!! Manual modification necessary!
Baz();
// With m

if (k == "A") {
  // SetP .x, 1; // <<<!!! Manual modification necessary!
} else if (k == "B") {
  SetP(m.y, 2);
}
x = 1; // after a colon
// MsgBox (a), b; // <<<!!! Manual modification necessary! // after a colon
