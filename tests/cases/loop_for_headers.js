for (var i = 1; i <= 10; ++i) {
  s = s + 1;
}
for (var i = 10; i >= 1; --i) {
  s = s + 1;
}
for (var i = 0; i <= 100; i += 5) {
  s = s + 1;
}
for (var i = 10; i >= 0; i += -2) {
  s = s + 1;
}
for (var k = 10; k >= 1; --k) {
  s = s + 1;
}
for (var k = 10; k >= 1; k -= 3) {
  s = s + 1;
}
for (var i = 1; i <= n; i += s) {
  s = s + 1;
}
for (var item of items) {
  s = s + 1;
}
for (var c of list) {
  s = s + 1;
}
