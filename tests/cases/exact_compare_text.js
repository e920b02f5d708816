// Option Compare Text; // <<<!!! Manual modification necessary!
function Same(s, t) { // Boolean
  var _Same = ""; // Stores return value
  _Same = Like(s == t || s,t + "*") || s < t;
  return _Same;
}
function Group(s, n, v) { // Long
  var _Group = ""; // Stores return value
  
  if (s == "abc" || s >= "X" && s <= "Z") {
    _Group = 1;
  } else if (s  >  "m") {
    _Group = 2;
  }
  
  if (n >= 1 && n <= 3 || n == 5 || n  >=  v) {
    _Group = 3;
  }
  return _Group;
}
