function GetCount() { // Long
  var _GetCount = ""; // Stores return value
  _GetCount = m_n;
  Count(1) = 2;
  return _GetCount;
}
function GetX() {
  var _GetX = ""; // Stores return value
  X = 1;
  return _GetX;
}
