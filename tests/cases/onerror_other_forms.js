function Forms() {
  // On Error Resume Next; // <<<!!! Manual modification necessary!
  // On Error GoTo 0; // <<<!!! Manual modification necessary!
  // on error resume next; // <<<!!! Manual modification necessary!
  // On Error Resume Next; // <<<!!! Manual modification necessary! // double space
  // On Error GoTo 0; // <<<!!! Manual modification necessary!
  Foo();
  x = 1;
}
