// Option Compare Text; // <<<!!! Manual modification necessary!
function Same(s, t) { // Boolean
  var _Same = false; // Stores return value
  _Same = VBA.Eq(s, t, true) || VBA.Like(s, t + "*", true) || VBA.Lt(s, t, true);
  return _Same;
}
function Group(s, n, v) { // Long
  var _Group = 0; // Stores return value
  
  if (VBA.Eq(s, "abc", true) || VBA.Ge(s, "X", true) && VBA.Le(s, "Z", true)) {
    _Group = 1;
  } else if (VBA.Gt(s, "m", true)) {
    _Group = 2;
  }
  
  if (n >= 1 && n <= 3 || n == 5 || VBA.Ge(n, v, true)) {
    _Group = 3;
  }
  return _Group;
}
