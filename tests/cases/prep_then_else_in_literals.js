if (x) {
  MsgBox("Then what");
}
s = "If a Then b";
if (a) {
  b = "Yes Else No";
} else {
  b = "No";
}
