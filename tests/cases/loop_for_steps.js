for (var i = 1; i <= 5; ++i) {
}
for (var i = 1; i <= 5; ++i) {
}
for (var i = 5; i >= 1; i += -n) {
}
for (var i = a; i <= b; i += n - 1) {
}
for (var i = 1; i <= 2; i += (-1)) {
}
for (var k = 10; k >= 1; --k) {
}
for (var k = 10; k >= 1; --k) {
}
for (var k = 10; k >= 0; k += -2) {
}
for (var i = LBound(arr); i <= UBound(arr) - 1; ++i) {
}
for (var i = 1; i <= 3; i += 2) {
}
for (var i = 1; i <= 3; ++i) { // count
}
