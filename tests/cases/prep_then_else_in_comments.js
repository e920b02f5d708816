if (a) { // x Else y
  y = 1;
}
if (b) {
  c = 1; // then Else
}
v = Range("Sheet1.Then A1"); // Then x
if (d) {
  e = "Then:"; // Then: f
}
