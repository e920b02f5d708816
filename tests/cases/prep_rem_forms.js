function S() {
  // set up
  if (a) {
    b = 1; // done
    // done
  }
  n = 1; // Rem
}
