if (a) {
  b = 1;
}
y = 2;
while (1) {
  if (c)
    break;
}
y = 3;
// With o
y = 5;
for (var i = 1; i <= 2; ++i) {
  for (var j = 1; j <= 2; ++j) {
    z = 1;
  }
}
w = 7;
function S() {
  while (x < 3) {
    x = x + 1;
  }
  y = 4;
  while (x) {
  }
  y = 10;
  
  if (k == 1) {
  }
  y = 6;
  while (a) {
  }
  while (1) {
    if (!(b > 0)) // bottom
      break; // bottom
  } // bottom
  y = 7; // bottom
  for (var v of c) {
  }
  y = 8;
  for (var i = 1; i <= 2; ++i) {
  }
  y = 9;
  if (a) {
  }
  if (a) {
  } // done
  // With o
  o.x = 1;
  // With p
  p.y = 2;
  z = 3;
  if (a) {
    b = 1;
  }
}
