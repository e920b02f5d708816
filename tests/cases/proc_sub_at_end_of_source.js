function S() {
  x = 1;
}
