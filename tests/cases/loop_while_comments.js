while (x < 5) { // step
  x = x + 1; // step
}
