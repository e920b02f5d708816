// Order import from the CSV sheet
// Option Explicit
var gStatus = new Array(3);
function InitStatus() {
  gStatus[0] = "new";
  gStatus[1] = "paid";
  gStatus[2] = "shipped";
}
function StatusCode(s) { // Integer
  var _StatusCode = ""; // Stores return value
  // normalised
  if (LCase(Trim(s)) == "new" || LCase(Trim(s)) == "open") {
    _StatusCode = 0;
  } else if (LCase(Trim(s)) == "paid") {
    _StatusCode = 1;
  } else if (LCase(Trim(s)) == "shipped" || LCase(Trim(s)) == "sent") {
    _StatusCode = 2;
  } else {
    _StatusCode = -1;
  }
  return _StatusCode;
}
function ImportOrders(src) { // Long
  var _ImportOrders = ""; // Stores return value
  var n; // Long
  var r; // Long
  var grid = new Array(2); // Variant // multi-dim
  for (var _a = 0; _a < 2; ++_a) {
    grid[_a] = new Array(3);
  }
  try {
    n = 0;
    r = 2;
    while (!(IsEmpty(src.Cells(r, 1)))) { // until blank row
      // With src.Rows(r)
      if (StatusCode(src.Rows(r).Cells(1, 3).Value) < 0) {
        src.Rows(r).Interior.Color = vbRed;
      } else {
        n = n + 1;
        // With src.Rows(r).Font
        src.Rows(r).Font.Bold = False;
        src.Rows(r).Font.Size = 10;
      }
      r = r + 1;
    }
    _ImportOrders = n;
    return _ImportOrders;
  } catch(e) { // BadRow
    Debug.Print("Bad row " + r);
    _ImportOrders = -r;
  }
  return _ImportOrders;
}
function Retry() {
  var tries; // Integer
  tries = 0;
  while (tries < 3) { // next attempt
    tries = tries + 1; // next attempt
    if (ImportOrders(Worksheets("CSV")) >= 0) {
      tries = 99;
    }
  }
}
