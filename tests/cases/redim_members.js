// With o
// ReDim Preserve .Items(0 To n); // <<<!!! Manual modification necessary!
// ReDim o.Vals(5); // <<<!!! Manual modification necessary!
function Grow(o, n) {
  x = 1; // all of it
  // ReDim o!V(2) As Long: y = 2; // <<<!!! Manual modification necessary! // all of it
  var a = new Array(3);  // ReDim decl
  // ReDim a(3), b.c(2); // <<<!!! Manual modification necessary!
  // Dim .d; // <<<!!! Manual modification necessary!
}
