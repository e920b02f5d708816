// Attribute VB_Name = "Sheet"
// Attribute VB_Exposed = False
class Sheet {
  // Event Changed(ByVal row As Long, ByVal col As Long)
  // Event Cleared()
  m_source; // Sheet
  timer; // Ticker
  m_count; // Long
  m_cells = new Array(9);
  m_names = new Array(9);
  constructor() {
    WithEvents(this, "m_source");
    WithEvents(this, "timer");
  }
  // A property with arguments is a method; its Let or Set is setName(args, value)
  Cell(r, c) { // Variant
    var _Cell = ""; // Stores return value
    _Cell = this.m_cells[r * 3 + c];
    return _Cell;
  }
  setCell(r, c, v) {
    this.m_cells[r * 3 + c] = v;
    RaiseEvent(this, "Changed", r, c);
  }
  Named(i) { // Object
    var _Named = ""; // Stores return value
    _Named = this.m_names[i];
    return _Named;
  }
  setNamed(i, o) {
    this.m_names[i] = o;
  }
  Fill(other, v) {
    this.setCell(0, 0, v);
    this.setCell(1, 1, this.Cell(0, 0) + 1);
    other.setCell(2, Len("a(b)"), v);
    other.setNamed(0, this);
    this.m_source = other;
    RaiseEvent(this, "Cleared");
  }
  // Assigning a WithEvents field subscribes these handlers
  m_source_Changed(row, col) {
    this.m_count = this.m_count + 1;
  }
  timer_Tick() {
    RaiseEvent(this, "Changed", 0, this.m_count);
  }
}
