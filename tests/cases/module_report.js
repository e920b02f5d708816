// Builds the weekly report sheet.
// Option Explicit
var MAX_ROWS = 500; 
function CleanName(s) { // String
  var _CleanName = ""; // Stores return value
  var i; // Integer
  var ch; // String
  _CleanName = "";
  for (var i = 1; i <= Len(s); ++i) {
    ch = Mid(s, i, 1);
    if (Like(ch,"[A-Za-z0-9]")) {
      _CleanName = CleanName + ch;
    } else if (ch == " ") {
      _CleanName = CleanName + "_";
    }
  }
  return _CleanName;
}
function LastRow(ws) { // Long
  var _LastRow = ""; // Stores return value
  var r; // Long
  r = MAX_ROWS;
  while (1) {
    if (ws.Cells(r, 1).Value != "") {
      break;
    }
    r = r - 1;
    if (r == 1)
      break;
  }
  _LastRow = r;
  return _LastRow;
}
function BuildReport() {
  var ws; // Object
  var target; // Object
  var row; // Long
  var col; // Integer
  var names = new Array();
  target = Worksheets("Report");
  target.Cells.ClearContents();
  row = 1;
  for (var ws of ThisWorkbook.Worksheets) {
    if (ws.Name != target.Name) {
      target.Cells(row, 1).Value = CleanName(ws.Name);
      for (var col = 10; col >= 2; --col) {
        if (IsEmpty(ws.Cells(1, col))) {
          target.Cells(row, col).Value = "-";
        } else {
          target.Cells(row, col).Value = ws.Cells(1, col).Value;
          break;
        }
      }
      row = row + 1;
    }
  }
  while (row > 1 && target.Cells(row, 1).Value == "") {
    row = row - 1;
  }
  Debug.Print("Rows written: " + row);
}
