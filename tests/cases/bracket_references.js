Application.Wait(Range("Now() + \"0:00:01\""));
v = Range("MAX(\"a\\b\", A1)");
for (var i = Color._First; i <= Color._Last; ++i) {
  n = n + _Count;
}
x = Sheet1.Range("A1");
w = Range("Sheet1.B2") + Range("\"\"\"\"");
if (_On) {
  _Hidden = 1;
}
y = _Größe + Range("_ A") + Range("A_");
