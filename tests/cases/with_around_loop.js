// With ws
for (var i = 1; i <= 3; ++i) {
  // With ws.Cells(i, 1)
  ws.Cells(i, 1).Value = i;
}
ws.Name = "done";
