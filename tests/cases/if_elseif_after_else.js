if (a) {
  x = 1;
} else {
  x = 2;
  ElseIf(b);
  x = 3;
}
