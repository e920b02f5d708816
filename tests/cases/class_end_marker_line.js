// Attribute VB_Name = "Odd"
class Odd {
  // A line holding the end marker's text, inside a procedure: the outline
  // of the class reads past it as the translation does
  S() {
    x = 1;
  }
  // End Sub; // <<<!!! Manual modification necessary!
}
