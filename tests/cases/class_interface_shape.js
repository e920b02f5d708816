// Attribute VB_Name = "IShape"
// Attribute VB_Exposed = False
class IShape {
  // Procedures without statements and no fields: an interface, which counts
  // the objects of the classes that implement it as its own
  Area() { // Double
    var _Area = ""; // Stores return value
    return _Area;
  }
  get Name() { // String
    var _Name = ""; // Stores return value
    // named by the implementing class
    return _Name;
  }
  Scale(factor) {
  }
  static [Symbol.hasInstance](object) {
    return Function.prototype[Symbol.hasInstance].call(this, object) ||
      (object?.constructor?.Implements ?? []).includes("IShape");
  }
}
