while (a && b) {
  a = f(a);
}
while (n > 0) { // count down
  n = n - 1; // count down
} // done
while (!eof) {
}
while (i < 3) {
  if (i == 2) {
    break;
  }
  i = i + 1;
}
