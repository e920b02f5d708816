for (var ws of ThisWorkbook.Worksheets) { // sheets
  for (var c of ws.UsedRange.Cells) {
    n = n + 1;
  }
}
for (var v of arr) {
  total = total + v;
}
