function Lower() {
  // on errorGoToHandler; // <<<!!! Manual modification necessary!
  x = 1;
  // Handler :; // <<<!!! Manual modification necessary!
  y = 2;
}
