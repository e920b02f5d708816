function S3(/*Optional*/x, /*ByRef*//*Optional*/y, /*ByRef*/z) {
}
function S4(/*Optional*/s = "a", /*Optional*/n = 2 * 3) {
}
function S5(arr, m) {
  arr[1] = m[2];
}
arr(1) = m(2);
