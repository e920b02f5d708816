// Attribute VB_Name = "Shape"
// Attribute VB_Exposed = False
class Shape {
  Side; // Double
  Name; // String
  m_items; // Collection
  // A parameter and a local of a member's name hide the member
  Resize(Side) {
    var Name; // String
    Name = "resized";
    this.Side = Side;
    this.Name = Name;
  }
  // A Function's own name is its result; with arguments it calls itself
  Factorial(n) { // Long
    var _Factorial = ""; // Stores return value
    if (n <= 1) {
      _Factorial = 1;
    } else {
      _Factorial = n * this.Factorial(n - 1);
    }
    return _Factorial;
  }
  Area() { // Double
    var _Area = ""; // Stores return value
    _Area = this.Side * this.Side;
    return _Area;
  }
  Items() { // Collection
    var _Items = ""; // Stores return value
    _Items = this.m_items;
    return _Items;
  }
  // Procedures named without arguments are called where VBA calls them
  Report() {
    var total; // Double
    total = this.Area() * 2 + this.Area();
    this.Record("D", total);
    this.Record(this.Name, this.Items().Count);
    this.Record("E", this.Factorial(3));
    this.Refresh();
    this.Refresh();
    // Names the class does not define stay as written
    Debug.Print(Len(this.Name), GlobalCounter, UnknownProc(this.Side));
    // With this
    this.Refresh();
  }
  Refresh() {
  }
  Record(what, value) {
    Debug.Print(what + value);
  }
}
