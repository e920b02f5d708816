if (a) { // check a
  b = 1; // one
} else if (b) { // check b
  c = 2;
} else if (c) {
  c = 4;
} else { // otherwise
  c = 3;
} // done
