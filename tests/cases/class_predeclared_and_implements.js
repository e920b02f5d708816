// Attribute VB_Name = "Square"
// Attribute VB_PredeclaredId = True
// Attribute VB_Exposed = False
// Option Explicit
var Corner = {}; // Enum
var TopLeft = Corner.TopLeft = 1;
Point = function() {};  // Creates an empty class
Point.prototype.x; // Double
// #If VBA7 Then; // <<<!!! Manual modification necessary!
// Declare PtrSafe Function GetTickCount Lib "kernel32" () As Long; // <<<!!! Manual modification necessary!
// #Else; // <<<!!! Manual modification necessary!
// Declare Function GetTickCount Lib "kernel32" () As Long; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
class Square {
  // Implements IShape
  // The Enum, Type, Declare and conditional compilation below stand before the class
  m_side; // Double
  // A factory on the default instance: Square.Create(3)
  Create(side) { // Square
    var _Create = ""; // Stores return value
    var made; // Square
    made = new Square();
    made.Side = side;
    _Create = made;
    return _Create;
  }
  get Side() { // Double
    var _Side = ""; // Stores return value
    _Side = this.m_side;
    return _Side;
  }
  set Side(v) {
    this.m_side = v;
  }
  // The interface's procedures answer to their short names too, unless the class has its own
  IShape_Area() { // Double
    var _IShape_Area = ""; // Stores return value
    _IShape_Area = this.m_side * this.m_side;
    return _IShape_Area;
  }
  get IShape_Name() { // String
    var _IShape_Name = ""; // Stores return value
    _IShape_Name = "square";
    return _IShape_Name;
  }
  IShape_Scale(factor) {
    this.m_side = this.m_side * factor;
  }
  get IShape_Side() { // Double
    var _IShape_Side = ""; // Stores return value
    _IShape_Side = this.m_side;
    return _IShape_Side;
  }
  static Implements = ["IShape"];
  Area(...args) { return this.IShape_Area(...args); }
  get Name() { return this.IShape_Name; }
  Scale(...args) { return this.IShape_Scale(...args); }
  static #instance;
  static #predeclared() {
    return Square.#instance ??= new Square();
  }
  static Create(...args) { return Square.#predeclared().Create(...args); }
  static get Side() { return Square.#predeclared().Side; }
  static set Side(v) { Square.#predeclared().Side = v; }
}
