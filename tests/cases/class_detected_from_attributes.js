// Attribute VB_Name = "Point"
// Attribute VB_GlobalNameSpace = False
// Attribute VB_Creatable = False
class Point {
  // A class pasted without its designer header: its attribute lines tell
  X; // Double
  Y; // Double
  Length() { // Double
    var _Length = ""; // Stores return value
    _Length = Sqr(this.X * this.X + this.Y * this.Y);
    return _Length;
  }
}
