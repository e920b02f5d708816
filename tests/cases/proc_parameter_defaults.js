function Add(a, /*Optional*/b = 1) { // Long
  var _Add = ""; // Stores return value
  _Add = a + b;
  return _Add;
}
function S(a, /*Optional*/b = 1) {
}
function T() {
}
function F(/*Optional*/n = -1, /*Optional*/s = "a", /*Optional*/t) {
  var _F = ""; // Stores return value
  return _F;
}
function U(/*Optional*/d = "1/2/2024", /*Optional*//*ByRef*/e = 2 * k, /*Optional*/f = True) {
}
