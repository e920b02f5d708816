function Quiet(path) {
  var size; // Long
  size = 1; // before
  // On Error Resume Next; // <<<!!! Manual modification necessary! // pass over
  Kill(path);
  if (size > 0) {
    size = FileLen(path);
    Debug.Print(size);
  }
  Err.Clear();
  // On Error GoTo 0; // <<<!!! Manual modification necessary!
  size = 2;
}
function Parse(s) { // Long
  var _Parse = ""; // Stores return value
  var n; // Long
  try {
    n = CLng(s);
    _Parse = n;
    return _Parse;
  } catch(e) { // Bad
    if (s == "") {
      return _Parse;
    }
    Debug.Print("bad " + s);
  }
  return _Parse;
}
function Steps(v) {
  var i; // Long
  try {
    for (var i = 1; i <= v; ++i) {
      if (i == 3) {
        // GoTo Done; // <<<!!! Manual modification necessary!
      }
      while (i > 5) {
        // GoTo Inner; // <<<!!! Manual modification necessary!
        // Inner :; // <<<!!! Manual modification necessary!
      }
    }
    // done :Debug.Printi:ExitSub; // <<<!!! Manual modification necessary!
  } catch(e) { // Retry
    v = 0;
    // Resume; // <<<!!! Manual modification necessary!
    // On Error GoTo Nowhere; // <<<!!! Manual modification necessary!
    // Resume Elsewhere; // <<<!!! Manual modification necessary!
  }
}
function Unarmed() {
  // On Error GoTo 0; // <<<!!! Manual modification necessary!
  // GoTo Later; // <<<!!! Manual modification necessary!
  Debug.Print("kept");
}
function SkipRows(last) {
  var r; // Long
  var c; // Long
  for (var r = 1; r <= last; ++r) {
    if (r == 2) {
      // GoTo NextRow; // <<<!!! Manual modification necessary!
    }
    for (var c = 1; c <= 3; ++c) {
      if (c == r) {
        // GoTo NextRow; // <<<!!! Manual modification necessary!
      }
    }
    // NextRow :; // <<<!!! Manual modification necessary!
  }
  while (1) {
    r = r - 1;
    if (r > 2) {
      // GoTo Again; // <<<!!! Manual modification necessary!
    }
    Debug.Print(r);
    // Again :; // <<<!!! Manual modification necessary!
    if (r == 0)
      break;
  }
}
