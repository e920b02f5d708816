
if (n == 1) {
  x = 10;
} else if (n == 2 || n == 3) {
  x = 20;
} else if (n >= 4 && n <= 6) {
  x = 30;
} else if (n  >  100) {
  x = 40;
} else {
  x = 0;
}
