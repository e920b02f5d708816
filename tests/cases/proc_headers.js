function Main() {
}
function F() {
  var _F = ""; // Stores return value
  return _F;
}
function G() { // String
  var _G = ""; // Stores return value
  return _G;
}
function H(a) { // long
  var _H = ""; // Stores return value
  return _H;
}
function V() { // Variant()
  var _V = ""; // Stores return value
  return _V;
}
function S1(x) {
}
function S2(a, b) {
}
function P(x) { // Boolean
  var _P = ""; // Stores return value
  _P = x > 0;
  p = 1;
  return _P;
}
function Q() {
}
