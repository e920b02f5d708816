function F(n) {
  var _F = ""; // Stores return value
  if (n == 0) {
    return _F;
  }
  if (a) {
    b = 1;
  }
  if (a) {
    b = 1;
  } else {
    b = 2;
  }
  x = 1;
  if (a) {
    y = 2;
  }
  if (a) {
    c = 1;
  }
  if (a) { // note
    c = 2;
  }
  return _F;
}
