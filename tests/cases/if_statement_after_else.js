if (a) {
} else {
  b = 3;
}
if (a) {
} else {
  b = 4;
}
if (a) {
} else {
  if (c) {
    b = 5;
  }
}
if (a) {
} else { // six
  b = 6; // six
}
if (a) {
} else {
  b = 7;
  c = 8;
}
if (a) {
} else { // none
}
if (a) {
} else {
  if (c) {
    b = 9;
  } else {
    b = 10;
  }
}
if (a) {
} else {
  if (c) {
    b = 11;
  }
}
