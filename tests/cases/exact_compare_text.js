// Option Compare Text; // <<<!!! Manual modification necessary!
function Same(s, t) { // Boolean
  var _Same = ""; // Stores return value
  _Same = Like(s == t || s,t + "*") || s < t;
  return _Same;
}
