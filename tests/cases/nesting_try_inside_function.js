function Sum(list) { // Double
  var _Sum = ""; // Stores return value
  try {
    for (var v of list) {
      while (!(v < 10)) {
        v = v / 10;
      }
      
      if (v  <  0) {
        return _Sum;
      } else {
        _Sum = Sum + v;
      }
    }
    return _Sum;
  } catch(e) { // Bad
    _Sum = 0;
  }
  return _Sum;
}
