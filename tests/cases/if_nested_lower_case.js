if (a) {
  if (b) {
    x = 1;
  }
} else if (c && !d) {
  x = 2;
} else {
  if (e) {
    x = 3;
  } else {
    x = 4;
  }
}
