if (a > 1) {
  b = 1;
} else if (a == 1) {
  b = 2;
} else {
  b = 3;
}
