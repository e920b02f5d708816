function Test() {
  try {
    x = 1;
    return;
  } catch(e) { // Fail
    y = 2;
  }
}
