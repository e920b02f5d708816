// top note
x = 1;
x = 2; // total
// Option Explicit // old
function S() {
  // inside
  for (var i = 1; i <= 2; ++i) {
    y = 1;
    
    z = 1; // two
    // two
    // deep
    w = 1; // a // b
  }
} // closed
