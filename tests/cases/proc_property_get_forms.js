function GetName() { // String
  var _GetName = ""; // Stores return value
  _GetName = m_s;
  return _GetName;
}
function GetItem(i) { // Variant
  var _GetItem = ""; // Stores return value
  if (i < 0) {
    return _GetItem;
  }
  _GetItem = m(i);
  Me.Item = 1;
  _GetItem = 2;
  return _GetItem;
}
function LetCount(v) {
  var _LetCount = ""; // Stores return value
  Count = v;
  return _LetCount;
}
function Other() {
  var _Other = ""; // Stores return value
  Name = 3;
  return _Other;
}
