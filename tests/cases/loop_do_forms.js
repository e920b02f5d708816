while (1) {
  i = i + 1;
  if (i > 10)
    break;
}
while (a) {
  b = b + 1;
  if (!(b < 5))
    break;
}
while (!(done)) { // wait
  DoEvents();
}
while (1) { // forever
  if (x) {
    break;
  }
}
while (i < 10) {
  i = i + 1;
  if (i == 5) // stop
    break; // stop
} // stop
