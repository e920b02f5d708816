if (a) {
} else {
  b = 1;
}
if (c) {
}
