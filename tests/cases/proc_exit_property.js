function F() {
  var _F = ""; // Stores return value
  while (1) {
    break;
  }
  return _F;
  return _F;
  return _F;
}
function GetSize() { // Long
  var _GetSize = ""; // Stores return value
  if (n == 0) {
    return _GetSize;
  }
  if (m == 0) {
    return _GetSize;
  }
  _GetSize = n;
  return _GetSize;
}
function LetSize(v) { // store
  var _LetSize = ""; // Stores return value // store
  if (v < 0) {
    return _LetSize;
  }
  n = v;
  return _LetSize;
}
function S() {
  ; // BUG
}
; // BUG
