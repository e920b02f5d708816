function Save(ok) {
  if (ok) {
    // On Error GoTo Fail; // <<<!!! Manual modification necessary!
    Kill("x.tmp");
  }
  return;
  // Fail :; // <<<!!! Manual modification necessary!
  MsgBox("no");
}
function Others(v) {
  if (v) {
    x = 1;
  } else {
    // On Error GoTo E1; // <<<!!! Manual modification necessary!
  }
  // With v
  // On Error GoTo E2; // <<<!!! Manual modification necessary!
  
  if (v == 1) {
    // On Error GoTo E3; // <<<!!! Manual modification necessary!
  }
  for (var i = 1; i <= 2; ++i) {
    // On Error GoTo E4; // <<<!!! Manual modification necessary!
  }
  while (v) {
    // On Error GoTo E5; // <<<!!! Manual modification necessary! // in a loop
  }
  // E1 :; // <<<!!! Manual modification necessary!
}
// On Error GoTo Top; // <<<!!! Manual modification necessary!
if (True) {
  // On Error GoTo Top; // <<<!!! Manual modification necessary!
}
function Later() {
  var _Later = ""; // Stores return value
  try {
    _Later = 1;
  } catch(e) { // Bad
  }
  return _Later;
}
