function F() {
  var _F = ""; // Stores return value
  try {
    if (a) {
      // On Error GoTo Other; // <<<!!! Manual modification necessary! // again
    }
    // On Error GoTo 0; // <<<!!! Manual modification necessary!
    return _F;
  } catch(e) { // Fail
    // On Error GoTo Retry; // <<<!!! Manual modification necessary!
    _F = 1;
  }
  return _F;
}
function Next1() {
  try {
    x = 1;
  } catch(e) { // Done
  }
}
