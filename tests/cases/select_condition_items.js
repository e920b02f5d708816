
if (n  >  5) {
  x = 1;
} else if (n  >  5) {
  x = 2;
} else if (n == (-1)) {
  x = 3;
} else if (n >= a && n <= b + 1) {
  x = 4;
} else if (n >= 1 && n <= 5 || n == 10) {
  x = 5;
} else if (n == "abc" || n == "x y") {
  x = 6;
} else if (n == (a + 1)) {
  x = 7;
} else if (n  !=  0 || n  >=  10) {
  x = 8;
} else if (n  <  lo || n  ==  hi) {
  x = 9;
} else if (n == (+2)) {
  x = 10;
} else if (n == ("say \"hi\"")) {
  x = 11;
} else if (n == (Len(s)) || n  <=  3) {
  x = 12;
}
