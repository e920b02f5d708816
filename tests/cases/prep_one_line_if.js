if (a > 1) {
  b = 2;
} else {
  b = 3;
}
function S() {
  if (x) {
    return; // done
  }
}
if (ok) {
  y = 1;
}
if (ok) { // check
  y = 2;
}
if (a) {
  c();
}
if (a) {
  b = 1;
}
if (a) {
  b = 2;
} else {
  b = 3;
}
if (a) { // x Else y
  y = 3;
}
if (a) {
  
} else {
  b();
}
if (a) {
  b = 1;
} else {
  b = 2;
}
