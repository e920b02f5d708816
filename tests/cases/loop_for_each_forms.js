for (var ws in ThisWorkbook.Worksheets) { // sheets
  for (var c in ws.UsedRange.Cells) {
    n = n + 1;
  }
}
for (var v in arr) {
  total = total + v;
}
