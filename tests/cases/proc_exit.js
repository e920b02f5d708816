function F() {
  var _F = ""; // Stores return value
  while (1) {
    break;
  }
  for (var i = 1; i <= 3; ++i) {
    break;
  }
  while (x) {
    break;
  }
  return _F; // leave
  return _F;
  Bar; // BUG
  ; // BUG
  return _F;
}
function S() {
  return _;
}
