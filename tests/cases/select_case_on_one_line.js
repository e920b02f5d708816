if (x == 1) {
  y = 1;
} else {
  y = 2;
}
if (x == 1) {
  y = 3;
} else if (x == 2) {
  y = 4;
}
// pick
if (x == 1) {
}

if (x == 1) {
}
