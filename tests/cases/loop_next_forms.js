for (var i = 1; i <= 3; ++i) { // outer
  for (var j = 1; j <= 2; ++j) {
    t = t + i * j;
  } // inner done
}
for (var i = 1; i <= 2; ++i) {
  for (var j = 1; j <= 3; ++j) {
    x = i * j;
    if (x > 4) {
      break;
    }
  }
  y = 1;
}
