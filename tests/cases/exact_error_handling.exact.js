function Quiet(path) {
  var size = 0; // Long
  size = 1; // before
  Err.Clear(); // pass over
  try { Kill(path); } catch (e) { VBA.Caught(e); }
  if (size > 0) {
    try { size = CLng(FileLen(path)); } catch (e) { VBA.Caught(e); }
    try { Debug.Print(size); } catch (e) { VBA.Caught(e); }
  }
  try { Err.Clear(); } catch (e) { VBA.Caught(e); }
  Err.Clear();
  size = 2;
  Err.Clear();
}
function Parse(s) { // Long
  var _Parse = 0; // Stores return value
  var n = 0; // Long
  try {
    n = CLng(s);
    _Parse = n;
    return _Parse;
  } catch(e) { // Bad
    VBA.Caught(e);
    _Parse = -1; // fallback
    if (s == "") {
      Err.Clear();
      return _Parse;
    }
    Debug.Print("bad " + s);
    Err.Clear();
  }
  return _Parse;
}
function Steps(v) {
  var VBA_step = 0, VBA_handler = null, VBA_failed = null;
  VBA_run: for (;;) {
    try {
      switch (VBA_step) {
        case 0:
          var i = 0; // Long
        case 1: VBA_step = 1;
          VBA_handler = "Retry"; Err.Clear();
        case 2: VBA_step = 2;
          for (var i = 1; i <= v; ++i) {
            if (i == 3) {
              VBA_step = "done"; continue VBA_run;
            }
            while (i > 5) {
              continue;
              // Inner:
            }
          }
        case "done":
        case 3: VBA_step = 3;
          Debug.Print(i);
        case 4: VBA_step = 4;
          Err.Clear();
          return;
        case "Retry":
        case 5: VBA_step = 5;
          v = 0;
        case 6: VBA_step = 6;
          VBA_step = VBA_failed; VBA_failed = null; Err.Clear(); continue VBA_run;
        case 7: VBA_step = 7;
          // On Error GoTo Nowhere; // <<<!!! Manual modification necessary!
        case 8: VBA_step = 8;
          // Resume Elsewhere; // <<<!!! Manual modification necessary!
      }
      Err.Clear();
      return;
    } catch (e) {
      if (VBA_handler === null || VBA_failed !== null) throw e;
      VBA.Caught(e);
      VBA_failed = VBA_step;
      VBA_step = VBA_handler;
    }
  }
}
function Unarmed() {
  Err.Clear();
  // GoTo Later; // <<<!!! Manual modification necessary!
  Debug.Print("kept");
}
function SkipRows(last) {
  var r = 0; // Long
  var c = 0; // Long
  for (var r = 1; r <= last; ++r) {
    if (r == 2) {
      continue;
    }
    for (var c = 1; c <= 3; ++c) {
      if (c == r) {
        // GoTo NextRow; // <<<!!! Manual modification necessary!
      }
    }
    // NextRow:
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
