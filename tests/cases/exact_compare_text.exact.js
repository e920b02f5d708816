// Option Compare Text; // <<<!!! Manual modification necessary!
function Same(s, t) { // Boolean
  var _Same = false; // Stores return value
  _Same = VBA.Eq(s, t, true) || VBA.Like(s, t + "*", true) || VBA.Lt(s, t, true);
  return _Same;
}
