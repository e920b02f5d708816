if (a) {
  b = 1;
} else if (c) {
  b = 2;
} else if (d) {
  b = 3;
}
x = 5;
if (a) {
} else if (c) { // two
  b = 2; // two
} else if (d) {
  b = 3;
  e = 4;
} else if (f) {
  b = 5;
}
ElseIfFlag = 1;
if (a) {
  b = 6;
}
