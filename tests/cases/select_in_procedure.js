function Pick(n) {
  
  if (n == 1) {
    x = 1;
  }
}
