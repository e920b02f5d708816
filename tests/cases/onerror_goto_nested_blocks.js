function Scan() {
  try {
    for (var i = 1; i <= 2; ++i) {
      if (a(i)) {
        n = n + 1;
      }
    }
  } catch(e) { // Oops
    for (var j = 1; j <= 2; ++j) {
      Debug.Print(j);
    }
  }
}
