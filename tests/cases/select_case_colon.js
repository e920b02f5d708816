// pick
if (n == 1) { // ten
  x = 10; // ten
} else if (n == 2) {
  x = 20;
} else if (n == 3) {
  if (a) {
    b = 1;
  }
} else {
  x = 0;
} // end
