
if (n == 1) {
  a = 1;
} else if (n == 2) {
  b = 2;
} else {
  
  c = 3;
}
