function S() {
  for (var i = 1; i <= 3; ++i) {
    for (var v of list) {
      x = v;
    }
  }
}
