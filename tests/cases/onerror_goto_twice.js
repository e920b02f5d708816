function T() {
  try {
    // On Error GoTo EH; // <<<!!! Manual modification necessary!
    x = 1;
  } catch(e) { // EH
    y = 2;
  }
}
