
if (n == 1) {
  a = 1;
  // c
  b = 2;
} else if (n == 2) {
  b = 3;
}
