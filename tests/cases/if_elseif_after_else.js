if (a) {
  x = 1;
} else {
  x = 2;
  // ElseIf b Then; // <<<!!! Manual modification necessary!
  x = 3;
}
