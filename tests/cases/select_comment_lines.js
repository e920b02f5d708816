// choose
// first comment
// second
if (n == 1) {
  x = 1;
}
