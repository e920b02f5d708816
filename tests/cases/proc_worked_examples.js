function Add(a, /*Optional*/b = 1) { // Long
  var _Add = ""; // Stores return value
  _Add = a + b;
  return _Add;
}
function Fill(/*ByRef*/arr, n) {
  arr[0] = n;
  return;
}
function Twice(x) { // doubles
  var _Twice = ""; // Stores return value // doubles
  _Twice = x * 2;
  return _Twice; // done
} // done
arr(0) = 1;
