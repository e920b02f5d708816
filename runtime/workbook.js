// Workbooks: the objects Excel macros work on, over workbooks held in
// memory (the workbook-files family reads and writes them as .xlsx).
//   Application   ScreenUpdating, Calculation, DisplayAlerts, StatusBar,
//                 EnableEvents (kept, no effect), CutCopyMode, Calculate,
//                 WorksheetFunction, Union, Intersect, the Active… objects
//   Workbooks     Add, Open, Count, Workbooks("Book1.xlsx"), Workbooks(1)
//   ThisWorkbook ActiveWorkbook ActiveSheet ActiveCell Selection
//   Worksheets Sheets   Worksheets("Data"), Worksheets(1), Add (Before,
//                 After, Count), Count; a sheet: Name, Index, Range, Cells,
//                 Rows, Columns, UsedRange, Delete, Activate, Select, Paste,
//                 Sort (SortFields.Add, SetRange, Header, Apply)
//   Range("A1"), Range("A1:C3"), Range("Total"), Range(Cells(1, 1), Cells(2, 2))
//   Cells(r, c) Rows Columns   of the active sheet; Rows(2), Columns("B:C")
//   a range: Value Value2 (one value, or for several cells a 1-based 2-D
//     array), Formula FormulaR1C1 Text NumberFormat Row Column Address Count Rows
//     Columns Cells Offset Resize End EntireRow EntireColumn CurrentRegion
//     ClearContents Clear ClearFormats Copy Cut PasteSpecial Insert Delete
//     Font (Bold Italic Underline Strikethrough Color Size Name, and what
//     recorded macros set) Interior (Color, Pattern …) HorizontalAlignment
//     VerticalAlignment WrapText ColumnWidth AutoFit Find Sort Select Activate;
//     rng(i, j) is rng.Cells(i, j); For…of visits its cells; as a value
//     (arithmetic, printing) it is its Value
//   WorksheetFunction   Sum Average Count CountA Max Min Match VLookup
//                 CountIf SumIf Round and more of the formulas family; the
//                 same as Application.VLookup … give errors as values
//   IsError CVErr and the xlErr… numbers
//   Union Intersect (one area), RGB, the xl… constants
// Named arguments come as the converter writes them, "After :=", value.
// A member the model lacks raises error 438 naming it; a sheet or
// workbook that does not exist, error 9.

const MAX_ROWS = 1048576;
const MAX_COLUMNS = 16384;
const STANDARD_WIDTH = 8.43;

const xlUp = -4162, xlDown = -4121, xlToLeft = -4159, xlToRight = -4161;
const xlAscending = 1, xlDescending = 2, xlYes = 1, xlNo = 2, xlGuess = 0;
const xlValues = -4163, xlFormulas = -4123, xlWhole = 1, xlPart = 2, xlByRows = 1, xlByColumns = 2;
const xlNext = 1, xlPrevious = 2, xlShiftUp = -4162, xlShiftDown = -4121, xlShiftToLeft = -4159, xlShiftToRight = -4161;
const xlCalculationAutomatic = -4105, xlCalculationManual = -4135;

// ------------------------------------------------------------- arguments

const NAMED_ARGUMENT = /^\s*(\w+)\s*:=\s*$/;

// Positional arguments first, then "Name :=", value pairs; names ignore
// case. Gives an object keyed by the names of the member's parameters.
function argumentsByName(args, names) {
  const given = {};
  let i = 0;
  for (; i < args.length && !(typeof args[i] === "string" && NAMED_ARGUMENT.test(args[i])); i++) {
    if (i >= names.length) raise(450);
    given[names[i]] = args[i];
  }
  for (; i < args.length; i += 2) {
    const match = typeof args[i] === "string" && NAMED_ARGUMENT.exec(args[i]);
    const name = match && names.find((n) => n.toLowerCase() === match[1].toLowerCase());
    if (!name) raise(match ? 448 : 450);
    given[name] = args[i + 1];
  }
  return given;
}

// ---------------------------------------------------- objects and errors

// Every object of the model answers only to its own members, in any
// letter case; others raise 438 with the member's name, never a TypeError.
const MEMBER_NAMES = new WeakMap(); // prototype → lower-case name → name
const PASSED_THROUGH = new Set(["then", "toJSON", "constructor", "valueOf", "toString", "length", "call", "apply", "bind"]);

function memberNames(prototype) {
  let names = MEMBER_NAMES.get(prototype);
  if (!names) {
    names = new Map();
    for (let p = prototype; p && p !== Object.prototype && p !== Function.prototype; p = Object.getPrototypeOf(p)) {
      for (const key of Object.getOwnPropertyNames(p)) if (!names.has(key.toLowerCase())) names.set(key.toLowerCase(), key);
    }
    MEMBER_NAMES.set(prototype, names);
  }
  return names;
}

// A name spelt as a member or as one of the model's own fields (a
// range's sheet, top …) is that; otherwise the member in another case.
function memberKey(target, key) {
  if (typeof key !== "string" || PASSED_THROUGH.has(key) || key in target) return key;
  const name = memberNames(Object.getPrototypeOf(target)).get(key.toLowerCase());
  if (name) return name;
  const description = errorMessage(438) + ": " + target.typeName + "." + key;
  throw raised(new VbaError(438, description));
}

function modelObject(target) {
  return new Proxy(target, {
    get: (t, key) => Reflect.get(t, memberKey(t, key), t),
    set: (t, key, value) => Reflect.set(t, memberKey(t, key), value, t),
    has: (t, key) => Reflect.has(t, key),
  });
}

// Collections and ranges are called with an index: Worksheets(1), rng(2, 1).
function callableModelObject(prototype, init, call) {
  const self = function (...args) {
    return call(proxy, args);
  };
  Object.setPrototypeOf(self, prototype);
  init(self);
  const proxy = modelObject(self);
  return proxy;
}

// ----------------------------------------------------------------- cells

// A cell is { value, formula, style }; a sheet keeps only the cells that
// hold something, keyed by row and column.
function cellKey(row, column) {
  return row * (MAX_COLUMNS + 1) + column;
}

function keyPlace(key) {
  return [Math.floor(key / (MAX_COLUMNS + 1)), key % (MAX_COLUMNS + 1)];
}

function isEmptyCell(cell) {
  return !cell || (cell.formula === undefined && (cell.value === undefined || cell.value === ""));
}

function cellText(value, numberFormat) {
  if (value === undefined) return "";
  if (value instanceof CellError) return value.text;
  if (typeof value === "boolean") return value ? "TRUE" : "FALSE";
  if (!numberFormat || numberFormat === "General" || typeof value === "string") return toText(value);
  return Format(value, numberFormat.replace(/;@$/, "").replace(/\[\$-\w+\]/g, ""));
}

// What a value assigned to a cell becomes, as if typed: "=…" a formula,
// number text a number.
function typedEntry(value) {
  const v = scalar(value);
  if (v instanceof Range) return typedEntry(v.Value);
  if (typeof v === "string") {
    if (v.length > 1 && v[0] === "=") return { formula: v };
    const n = /^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$/.test(v) ? Number(v) : null;
    return { value: n === null ? v : n };
  }
  if (v === null || v === undefined) return { value: undefined };
  if (v instanceof JsDate) return { value: new VbaDate(serialFromJsDate(v)) };
  if (typeof v === "object" && !(v instanceof VbaDate) && !(v instanceof CellError)) raise(13);
  return { value: v };
}

const DATE_FORMAT = "m/d/yyyy";
const DATE_TIME_FORMAT = "m/d/yyyy h:mm";

// --------------------------------------------------------------- sheets

class Worksheet {
  constructor(workbook, name) {
    this.typeName = "Worksheet";
    this.workbook = workbook;
    this.sheetName = name;
    this.cells = new CellMap();
    this.columnWidths = new Map();
    this.selection = [1, 1, 1, 1];
    this.activeCell = [1, 1];
    this.sortState = null;
  }

  get Name() {
    return this.sheetName;
  }

  set Name(name) {
    const text = toText(name);
    if (text === "" || /[\\/?*[\]:]/.test(text) || text.length > 31) raise(1004);
    const other = this.workbook.sheets.find((s) => s !== this.self && s.Name.toLowerCase() === text.toLowerCase());
    if (other) raise(1004);
    this.sheetName = text;
  }

  get Index() {
    return this.workbook.sheets.indexOf(this.self) + 1;
  }

  get Parent() {
    return this.workbook.self;
  }

  get Visible() {
    return true;
  }

  set Visible(_visible) {}

  Range(first, second) {
    if (second !== undefined) {
      const a = rangeArgument(this, first);
      const b = rangeArgument(this, second);
      return makeRange(this.self, Math.min(a.top, b.top), Math.min(a.left, b.left),
        Math.max(a.bottom, b.bottom), Math.max(a.right, b.right));
    }
    return rangeFromText(this.self, toText(first));
  }

  get Cells() {
    return makeRange(this.self, 1, 1, MAX_ROWS, MAX_COLUMNS);
  }

  get Rows() {
    return makeRange(this.self, 1, 1, MAX_ROWS, MAX_COLUMNS, "rows");
  }

  get Columns() {
    return makeRange(this.self, 1, 1, MAX_ROWS, MAX_COLUMNS, "columns");
  }

  get UsedRange() {
    const box = usedBox(this);
    return box ? makeRange(this.self, ...box) : makeRange(this.self, 1, 1, 1, 1);
  }

  Activate() {
    this.workbook.active = this.self;
    activateWorkbook(this.workbook.self);
  }

  Select() {
    this.Activate();
  }

  Delete() {
    const sheets = this.workbook.sheets;
    if (sheets.length === 1) raise(1004);
    const at = sheets.indexOf(this.self);
    sheets.splice(at, 1);
    if (this.workbook.active === this.self) this.workbook.active = sheets[Math.min(at, sheets.length - 1)];
  }

  Calculate() {}

  // The sheet's sort, as recorded macros set it up: SortFields.Add,
  // SetRange, Header, Apply.
  get Sort() {
    if (!this.sortState) this.sortState = selfKnowing(new SheetSort(this.self));
    return this.sortState;
  }

  // Pastes what Copy or Cut put on the clipboard, at Destination or at
  // the selection.
  Paste(...args) {
    const { Destination } = argumentsByName(args, ["Destination", "Link"]);
    const clipboard = application.clipboard || raise(1004);
    const target = Destination === undefined ? makeRange(this.self, ...this.selection) : destinationOf(Destination);
    if (clipboard.cut) {
      moveCells(clipboard.source, target);
      application.clipboard = null;
    } else {
      pasteCells(clipboard.source, target, PASTE_ALL);
    }
  }

  cell(row, column) {
    return this.cells.get(cellKey(row, column));
  }

  // The cell at (row, column), made when it is missing.
  cellToWrite(row, column) {
    const key = cellKey(row, column);
    let cell = this.cells.get(key);
    if (!cell) {
      cell = { value: undefined, formula: undefined, style: {} };
      this.cells.set(key, cell);
    }
    return cell;
  }

  // A formula's value is worked out whenever it is read, so it always
  // follows the cells it refers to.
  valueAt(row, column, visiting = new Set()) {
    const cell = this.cell(row, column);
    if (!cell || cell.formula === undefined) return cell ? cell.value : undefined;
    const key = this.sheetName + "!" + cellKey(row, column);
    if (visiting.has(key)) return new CellError("#REF!");
    visiting.add(key);
    try {
      const value = evaluateFormula(cell.formula, (reference) => referenceValues(this, reference, visiting));
      // A function this engine lacks: the value the file was saved with.
      return value === UNKNOWN_NAME && cell.value !== undefined ? cell.value : value;
    } finally {
      visiting.delete(key);
    }
  }

  [INSPECT]() {
    return "Worksheet " + this.sheetName;
  }
}

function makeSheet(workbook, name) {
  return selfKnowing(new Worksheet(workbook, name));
}

// A model object's members hand out its proxy, never the object behind.
function selfKnowing(target) {
  target.self = modelObject(target);
  return target.self;
}

// The smallest box holding every cell with a value, formula or format.
function usedBox(sheet) {
  const cells = sheet.cells;
  if (cells.box === undefined) {
    let box = null;
    for (const key of cells.keys()) {
      const [row, column] = keyPlace(key);
      if (!box) box = [row, column, row, column];
      else box = [Math.min(box[0], row), Math.min(box[1], column), Math.max(box[2], row), Math.max(box[3], column)];
    }
    cells.box = box;
  }
  return cells.box;
}

// A sheet's cells, which remember their used box until a cell comes or goes.
class CellMap extends Map {
  set(key, cell) {
    if (!this.has(key)) this.box = undefined;
    return super.set(key, cell);
  }

  delete(key) {
    this.box = undefined;
    return super.delete(key);
  }
}

// What a formula's reference holds: { rows } of values.
function referenceValues(sheet, reference, visiting) {
  const range = findRange(sheet.self, reference);
  if (!range) return null;
  const target = range.Worksheet;
  const bottom = Math.min(range.bottom, usedBottom(target, range));
  const right = Math.min(range.right, usedRight(target, range));
  const rows = [];
  for (let r = range.top; r <= bottom; r++) {
    const row = [];
    for (let c = range.left; c <= right; c++) row.push(target.valueAt(r, c, visiting));
    rows.push(row);
  }
  return { rows };
}

// Whole columns and rows are read only as far as cells are used.
function usedBottom(sheet, range) {
  if (range.bottom - range.top < 1000) return range.bottom;
  const box = usedBox(sheet);
  return box ? Math.max(range.top, box[2]) : range.top;
}

function usedRight(sheet, range) {
  if (range.right - range.left < 1000) return range.right;
  const box = usedBox(sheet);
  return box ? Math.max(range.left, box[3]) : range.left;
}

// --------------------------------------------------------- addresses

const CELL_ADDRESS = /^\$?([A-Za-z]{1,3})\$?(\d+)$/;
const COLUMNS_ADDRESS = /^\$?([A-Za-z]{1,3}):\$?([A-Za-z]{1,3})$/;
const ROWS_ADDRESS = /^\$?(\d+):\$?(\d+)$/;

// "A1", "A1:C3", "B:B", "2:3", "Data!A1", "'My data'!A1:B2" or a name.
function rangeFromText(sheet, text) {
  return findRange(sheet, text) || raise(1004);
}

// The range, or null when the text names none (formulas look up their
// references without raising errors).
function findRange(sheet, text) {
  const bang = text.lastIndexOf("!");
  if (bang >= 0) {
    const name = text.slice(0, bang).replace(/^'(.*)'$/, "$1").replace(/''/g, "'").toLowerCase();
    const named = sheet.Parent.sheets.find((s) => s.Name.toLowerCase() === name);
    return named ? findRange(named, text.slice(bang + 1)) : null;
  }
  // Range("B:B") is cells of whole columns; Columns("B:B") the columns.
  const area = areaOf(text.trim());
  if (area) return makeRange(sheet, ...area.box);
  const named = sheet.Parent.Names.find(text);
  return named ? findRange(sheet, named.RefersTo.replace(/^=/, "")) : null;
}

function areaOf(text) {
  const parts = text.split(":");
  const cells = parts.map((part) => CELL_ADDRESS.exec(part));
  if (parts.length <= 2 && cells.every(Boolean)) {
    const [a, b] = [cells[0], cells[cells.length - 1]];
    const rows = [Number(a[2]), Number(b[2])];
    const columns = [columnNumber(a[1]), columnNumber(b[1])];
    if (Math.max(...rows) > MAX_ROWS || Math.max(...columns) > MAX_COLUMNS || Math.min(...rows) < 1) return null;
    return { box: [Math.min(...rows), Math.min(...columns), Math.max(...rows), Math.max(...columns)], kind: "cells" };
  }
  const columns = COLUMNS_ADDRESS.exec(text);
  if (columns) {
    const [a, b] = [columnNumber(columns[1]), columnNumber(columns[2])];
    return { box: [1, Math.min(a, b), MAX_ROWS, Math.max(a, b)], kind: "columns" };
  }
  const rows = ROWS_ADDRESS.exec(text);
  if (rows) {
    const [a, b] = [Number(rows[1]), Number(rows[2])];
    return { box: [Math.min(a, b), 1, Math.max(a, b), MAX_COLUMNS], kind: "rows" };
  }
  return null;
}

function rangeArgument(sheet, v) {
  return v instanceof Range ? v : rangeFromText(sheet, toText(v));
}

function cellAddress(row, column, fixRow, fixColumn) {
  return (fixColumn ? "$" : "") + columnLetters(column) + (fixRow ? "$" : "") + row;
}

// --------------------------------------------------------------- ranges

// One rectangle of a sheet. kind tells how it is counted and indexed:
// by cells, or by whole rows or columns (Rows, Columns, EntireRow).
class Range {
  get Value() {
    return this.values((r, c) => this.sheet.valueAt(r, c));
  }

  set Value(value) {
    this.assign(value, (cell, entry) => {
      cell.formula = entry.formula;
      cell.value = entry.value;
      if (entry.value instanceof VbaDate && !cell.style.numberFormat) {
        cell.style.numberFormat = entry.value.serial % 1 === 0 ? DATE_FORMAT : DATE_TIME_FORMAT;
      }
    });
  }

  // Value2 gives dates as their serial numbers.
  get Value2() {
    return this.values((r, c) => {
      const v = this.sheet.valueAt(r, c);
      return v instanceof VbaDate ? v.serial : v;
    });
  }

  set Value2(value) {
    this.Value = value;
  }

  get Formula() {
    return this.values((r, c) => {
      const cell = this.sheet.cell(r, c);
      if (!cell) return "";
      if (cell.formula !== undefined) return cell.formula;
      return cell.value === undefined ? "" : cellText(cell.value, "General");
    });
  }

  set Formula(formula) {
    this.Value = formula;
  }

  // Recorded macros write formulas in R1C1 notation, relative to each cell.
  get FormulaR1C1() {
    return this.values((r, c) => {
      const cell = this.sheet.cell(r, c);
      return cell && cell.formula !== undefined ? a1ToR1C1(cell.formula, r, c) : cellText(cell ? cell.value : undefined, "General");
    });
  }

  set FormulaR1C1(formula) {
    const v = scalar(formula);
    if (typeof v !== "string" || v[0] !== "=") {
      this.Value = formula;
      return;
    }
    for (let r = this.top; r <= usedBottom(this.sheet, this); r++) {
      for (let c = this.left; c <= usedRight(this.sheet, this); c++) makeRange(this.sheet, r, c, r, c).Value = r1c1ToA1(v, r, c);
    }
  }

  get Text() {
    return cellText(this.sheet.valueAt(this.top, this.left), this.firstStyle().numberFormat);
  }

  get NumberFormat() {
    return this.firstStyle().numberFormat || "General";
  }

  set NumberFormat(format) {
    const text = toText(format);
    this.eachCellToWrite((cell) => {
      cell.style.numberFormat = text === "General" ? undefined : text;
    });
  }

  get Row() {
    return this.top;
  }

  get Column() {
    return this.left;
  }

  get Address() {
    return callableValue(() => this.address(true, true), (fixRow, fixColumn) =>
      this.address(fixRow === undefined || toBoolean(fixRow), fixColumn === undefined || toBoolean(fixColumn)));
  }

  address(fixRow, fixColumn) {
    const d = (fix) => (fix ? "$" : "");
    if (this.left === 1 && this.right === MAX_COLUMNS) {
      return d(fixRow) + this.top + ":" + d(fixRow) + this.bottom;
    }
    if (this.top === 1 && this.bottom === MAX_ROWS) {
      return d(fixColumn) + columnLetters(this.left) + ":" + d(fixColumn) + columnLetters(this.right);
    }
    const first = cellAddress(this.top, this.left, fixRow, fixColumn);
    if (this.top === this.bottom && this.left === this.right) return first;
    return first + ":" + cellAddress(this.bottom, this.right, fixRow, fixColumn);
  }

  get Count() {
    const height = this.bottom - this.top + 1;
    const width = this.right - this.left + 1;
    const n = this.kind === "rows" ? height : this.kind === "columns" ? width : height * width;
    return callableValue(() => n);
  }

  get Rows() {
    return makeRange(this.sheet, this.top, this.left, this.bottom, this.right, "rows");
  }

  get Columns() {
    return makeRange(this.sheet, this.top, this.left, this.bottom, this.right, "columns");
  }

  get Cells() {
    return makeRange(this.sheet, this.top, this.left, this.bottom, this.right);
  }

  get EntireRow() {
    return makeRange(this.sheet, this.top, 1, this.bottom, MAX_COLUMNS, "rows");
  }

  get EntireColumn() {
    return makeRange(this.sheet, 1, this.left, MAX_ROWS, this.right, "columns");
  }

  get Worksheet() {
    return this.sheet;
  }

  get Parent() {
    return this.sheet;
  }

  // rng(i) counts cells row by row (or rows, or columns); rng(r, c) is
  // the cell r rows and c columns in, also past the range's edge.
  Item(row, column) {
    if (column !== undefined) {
      const c = typeof scalar(column) === "string" ? columnNumber(toText(column)) : toLong(column);
      return this.cellRelative(toLong(row), c);
    }
    if (typeof scalar(row) === "string") return this.kind === "cells" ? rangeFromText(this.sheet, toText(row)) : this.linesNamed(toText(row));
    const i = toLong(row);
    if (this.kind === "rows") return makeRange(this.sheet, this.top + i - 1, this.left, this.top + i - 1, this.right, "rows");
    if (this.kind === "columns") return makeRange(this.sheet, this.top, this.left + i - 1, this.bottom, this.left + i - 1, "columns");
    const width = this.right - this.left + 1;
    return this.cellRelative(Math.floor((i - 1) / width) + 1, ((i - 1) % width) + 1);
  }

  // Rows("2:3") and Columns("B:C").
  linesNamed(text) {
    const wanted = this.kind === "rows" ? (text.includes(":") ? text : text + ":" + text) : (text.includes(":") ? text : text + ":" + text);
    const area = areaOf(wanted);
    if (!area || area.kind !== this.kind) raise(13);
    return makeRange(this.sheet, ...area.box, area.kind);
  }

  cellRelative(row, column) {
    const r = this.top + row - 1;
    const c = this.left + column - 1;
    if (r < 1 || c < 1 || r > MAX_ROWS || c > MAX_COLUMNS) raise(1004);
    return makeRange(this.sheet, r, c, r, c);
  }

  Offset(rows, columns) {
    const dr = rows === undefined ? 0 : toLong(rows);
    const dc = columns === undefined ? 0 : toLong(columns);
    if (this.top + dr < 1 || this.left + dc < 1 || this.bottom + dr > MAX_ROWS || this.right + dc > MAX_COLUMNS) raise(1004);
    return makeRange(this.sheet, this.top + dr, this.left + dc, this.bottom + dr, this.right + dc, this.kind);
  }

  Resize(rows, columns) {
    const height = rows === undefined ? this.bottom - this.top + 1 : toLong(rows);
    const width = columns === undefined ? this.right - this.left + 1 : toLong(columns);
    if (height < 1 || width < 1 || this.top + height - 1 > MAX_ROWS || this.left + width - 1 > MAX_COLUMNS) raise(1004);
    return makeRange(this.sheet, this.top, this.left, this.top + height - 1, this.left + width - 1);
  }

  // Ctrl+arrow from the first cell: to the edge of its block of filled
  // cells, or on to the next filled cell, or to the sheet's edge.
  End(direction) {
    const steps = { [xlUp]: [-1, 0], [xlDown]: [1, 0], [xlToLeft]: [0, -1], [xlToRight]: [0, 1] }[toLong(direction)];
    if (!steps) raise(1004);
    const [row, column] = endOfBlock(this.sheet, this.top, this.left, steps);
    return makeRange(this.sheet, row, column, row, column);
  }

  get CurrentRegion() {
    let box = [this.top, this.left, this.bottom, this.right];
    for (let grown = true; grown;) {
      const next = grownBox(this.sheet, box);
      grown = next.some((v, i) => v !== box[i]);
      box = next;
    }
    return makeRange(this.sheet, ...box);
  }

  ClearContents() {
    this.eachCellToWrite((cell) => {
      cell.value = undefined;
      cell.formula = undefined;
    });
    this.dropEmptyCells();
  }

  Clear() {
    for (const key of this.keysInside()) this.sheet.cells.delete(key);
  }

  ClearFormats() {
    this.eachCellToWrite((cell) => {
      cell.style = {};
    });
    this.dropEmptyCells();
  }

  // Copy Destination:=, or to the clipboard for a Paste or PasteSpecial.
  Copy(...args) {
    const { Destination } = argumentsByName(args, ["Destination"]);
    if (Destination === undefined) application.clipboard = { source: this, cut: false };
    else pasteCells(this, destinationOf(Destination), PASTE_ALL);
  }

  Cut(...args) {
    const { Destination } = argumentsByName(args, ["Destination"]);
    if (Destination === undefined) application.clipboard = { source: this, cut: true };
    else moveCells(this, destinationOf(Destination));
  }

  PasteSpecial(...args) {
    const { Paste } = argumentsByName(args, ["Paste", "Operation", "SkipBlanks", "Transpose"]);
    const clipboard = application.clipboard || raise(1004);
    pasteCells(clipboard.source, this, Paste === undefined ? PASTE_ALL : toLong(Paste));
  }

  // Rows and columns shift as a whole; cells shift down (Insert) or up
  // (Delete) unless Shift says to the side.
  Insert(...args) {
    const { Shift } = argumentsByName(args, ["Shift", "CopyOrigin"]);
    const sideways = this.wholeColumns() || (Shift !== undefined && toLong(Shift) === xlShiftToRight);
    shiftCells(this, sideways ? [0, 1] : [1, 0], 1);
  }

  Delete(...args) {
    const { Shift } = argumentsByName(args, ["Shift"]);
    const sideways = this.wholeColumns() || (Shift !== undefined && toLong(Shift) === xlShiftToLeft);
    shiftCells(this, sideways ? [0, 1] : [1, 0], -1);
  }

  get Font() {
    return styleFace(this, "Font", FONT_MEMBERS);
  }

  get Interior() {
    return styleFace(this, "Interior", INTERIOR_MEMBERS);
  }

  get HorizontalAlignment() {
    return alignmentOf(this, "horizontal", xlGeneral);
  }

  set HorizontalAlignment(value) {
    this.align("horizontal", toLong(value));
  }

  get VerticalAlignment() {
    return alignmentOf(this, "vertical", xlBottom);
  }

  set VerticalAlignment(value) {
    this.align("vertical", toLong(value));
  }

  get WrapText() {
    return alignmentOf(this, "wrapText", false);
  }

  set WrapText(value) {
    this.align("wrapText", toBoolean(value));
  }

  align(key, value) {
    this.eachCellToWrite((cell) => {
      cell.style.alignment = { ...cell.style.alignment, [key]: value };
    });
  }

  get ColumnWidth() {
    const width = this.sheet.columnWidths.get(this.left);
    return width === undefined ? STANDARD_WIDTH : width;
  }

  set ColumnWidth(width) {
    const w = toNumber(width);
    if (w < 0 || w > 255) raise(1004);
    for (let c = this.left; c <= Math.min(this.right, MAX_COLUMNS); c++) this.sheet.columnWidths.set(c, w);
  }

  // Text widths depend on fonts a script has not got: AutoFit leaves the
  // widths as they are.
  AutoFit() {}

  Find(...args) {
    const given = argumentsByName(args, ["What", "After", "LookIn", "LookAt", "SearchOrder", "SearchDirection", "MatchCase"]);
    return findCell(this, given);
  }

  Sort(...args) {
    const given = argumentsByName(args, ["Key1", "Order1", "Key2", "Type", "Order2", "Key3", "Order3", "Header", "OrderCustom", "MatchCase", "Orientation"]);
    const keys = [[given.Key1, given.Order1], [given.Key2, given.Order2], [given.Key3, given.Order3]]
      .filter(([key]) => key !== undefined && key !== Missing);
    sortRows(this, keys, given.Header !== undefined && toLong(given.Header) === xlYes);
  }

  Select() {
    this.sheet.Activate();
    this.sheet.selection = [this.top, this.left, this.bottom, this.right];
    this.sheet.activeCell = [this.top, this.left];
  }

  Activate() {
    const [top, left, bottom, right] = this.sheet.selection;
    const inside = this.top >= top && this.bottom <= bottom && this.left >= left && this.right <= right;
    if (!inside) this.Select();
    this.sheet.Activate();
    this.sheet.activeCell = [this.top, this.left];
  }

  get HasFormula() {
    return [...this.keysInside()].some((key) => this.sheet.cells.get(key).formula !== undefined);
  }

  *[Symbol.iterator]() {
    if (this.kind !== "cells") {
      for (let i = 1; i <= Number(this.Count); i++) yield this.Item(i);
      return;
    }
    const bottom = usedBottom(this.sheet, this);
    const right = usedRight(this.sheet, this);
    for (let r = this.top; r <= bottom; r++) for (let c = this.left; c <= right; c++) yield makeRange(this.sheet, r, c, r, c);
  }

  // The default member: VBA's functions, arithmetic, comparisons and
  // printing read a range as its Value.
  [DEFAULT_VALUE]() {
    return this.Value;
  }

  valueOf() {
    return this[Symbol.toPrimitive]("number");
  }

  toString() {
    return this[Symbol.toPrimitive]("string");
  }

  // An empty cell is 0, so that it equals "" and 0 and adds as 0, as
  // VBA's Empty does; several cells are no value (13).
  [Symbol.toPrimitive](hint) {
    const value = this.Value;
    if (isVbaArray(value)) raise(13);
    if (hint === "string") return value instanceof CellError ? value.text : toText(value);
    if (value === undefined) return 0;
    if (value instanceof VbaDate) return value[Symbol.toPrimitive](hint);
    return value instanceof CellError ? value.text : value;
  }

  [INSPECT]() {
    return "Range " + this.sheet.Name + "!" + this.address(false, false);
  }

  // ------------------------------------------------ helpers of members

  wholeColumns() {
    return this.top === 1 && this.bottom === MAX_ROWS;
  }

  firstStyle() {
    const cell = this.sheet.cell(this.top, this.left);
    return cell ? cell.style : {};
  }

  // One cell's value, or a 1-based 2-D array of the cells' values.
  values(valueAt) {
    if (this.top === this.bottom && this.left === this.right) return valueAt(this.top, this.left);
    const bottom = usedBottom(this.sheet, this);
    const right = usedRight(this.sheet, this);
    const array = Dim(undefined, [1, bottom - this.top + 1], [1, right - this.left + 1]);
    for (let r = this.top; r <= bottom; r++) {
      for (let c = this.left; c <= right; c++) array[r - this.top + 1][c - this.left + 1] = valueAt(r, c);
    }
    return array;
  }

  // One value fills every cell; an array fills the cells from its
  // corner (a 1-D array is a row, given to every row), and cells past its
  // end get #N/A.
  assign(value, write) {
    const rows = assignedRows(value);
    for (let r = this.top; r <= Math.min(this.bottom, MAX_ROWS); r++) {
      for (let c = this.left; c <= Math.min(this.right, MAX_COLUMNS); c++) {
        const item = rows ? arrayItem(rows, r - this.top, c - this.left) : value;
        write(this.sheet.cellToWrite(r, c), item === NOT_AVAILABLE ? { value: NOT_AVAILABLE } : typedEntry(item));
      }
    }
    this.dropEmptyCells();
  }

  // Whole rows and columns are formatted only as far as cells are used.
  eachCellToWrite(change) {
    const bottom = usedBottom(this.sheet, this);
    const right = usedRight(this.sheet, this);
    for (let r = this.top; r <= bottom; r++) for (let c = this.left; c <= right; c++) change(this.sheet.cellToWrite(r, c));
  }

  keysInside() {
    const keys = [];
    for (const key of this.sheet.cells.keys()) {
      const [row, column] = keyPlace(key);
      if (row >= this.top && row <= this.bottom && column >= this.left && column <= this.right) keys.push(key);
    }
    return keys;
  }

  dropEmptyCells() {
    for (const key of this.keysInside()) {
      const cell = this.sheet.cells.get(key);
      if (isEmptyCell(cell) && Object.values(cell.style).every((v) => v === undefined)) this.sheet.cells.delete(key);
    }
  }
}

const xlGeneral = 1, xlBottom = -4107;

function alignmentOf(range, key, standard) {
  const alignment = range.firstStyle().alignment;
  return alignment && alignment[key] !== undefined ? alignment[key] : standard;
}

// ----------------------------------------------------- copies and pastes

const PASTE_ALL = -4104, PASTE_VALUES = -4163, PASTE_FORMATS = -4122, PASTE_FORMULAS = -4123;

function destinationOf(v) {
  return v instanceof Range ? v : raise(424);
}

// The source's cells written from the target's first cell: all of each
// cell (formulas moved as far), its value alone, its formula, or its format.
function pasteCells(source, target, what, movesFormulas = true) {
  if (![PASTE_ALL, PASTE_VALUES, PASTE_FORMATS, PASTE_FORMULAS].includes(what)) raise(1004);
  const copies = source.keysInside().map((key) => {
    const [row, column] = keyPlace(key);
    const cell = source.sheet.cells.get(key);
    return { row: row - source.top, column: column - source.left, cell, value: source.sheet.valueAt(row, column) };
  });
  const dr = target.top - source.top;
  const dc = target.left - source.left;
  const area = makeRange(target.sheet, target.top, target.left, target.top + source.bottom - source.top, target.left + source.right - source.left);
  if (what === PASTE_ALL) area.Clear();
  else if (what === PASTE_FORMATS) area.ClearFormats();
  else area.ClearContents();
  for (const { row, column, cell, value } of copies) {
    const pasted = target.sheet.cellToWrite(target.top + row, target.left + column);
    if (what !== PASTE_FORMATS) {
      const kept = what !== PASTE_VALUES && cell.formula !== undefined;
      const formula = kept && movesFormulas ? moveFormula(cell.formula, dr, dc) : kept ? cell.formula : undefined;
      Object.assign(pasted, { formula, value: formula === undefined ? value : cell.value });
    }
    if (what === PASTE_ALL || what === PASTE_FORMATS) pasted.style = copiedStyle(cell.style);
  }
  area.dropEmptyCells();
}

function copiedStyle(style) {
  return JSON.parse(JSON.stringify(style));
}

// Cut: the cells leave the source (which may overlap the target); their
// formulas keep pointing where they pointed.
function moveCells(source, target) {
  const keys = source.keysInside();
  const held = new Map(keys.map((key) => [key, source.sheet.cells.get(key)]));
  const values = new Map(keys.map((key) => [key, source.sheet.valueAt(...keyPlace(key))]));
  const snapshot = {
    keysInside: () => keys,
    sheet: { cells: held, valueAt: (row, column) => values.get(cellKey(row, column)) },
    top: source.top, left: source.left, bottom: source.bottom, right: source.right,
  };
  makeRange(source.sheet, source.top, source.left, source.bottom, source.right).Clear();
  pasteCells(snapshot, target, PASTE_ALL, false);
}

function makeRange(sheet, top, left, bottom, right, kind = "cells") {
  return callableModelObject(Range.prototype, (self) => {
    Object.assign(self, { typeName: "Range", sheet, top, left, bottom, right, kind });
  }, (me, args) => (args.length === 0 ? me : me.Item(...args)));
}

// The rows of an array assigned to a range, or null for a single value.
function assignedRows(value) {
  const v = scalar(value);
  if (v instanceof Range) return v.top === v.bottom && v.left === v.right ? null : tableOf(v.Value);
  if (!isVbaArray(v)) return null;
  const rows = tableOf(v);
  return isVbaArray(plainArrayOf(v)[0]) ? rows : { oneRow: rows[0] };
}

function arrayItem(rows, r, c) {
  const row = rows.oneRow || rows[r];
  return row && c < row.length ? row[c] : NOT_AVAILABLE;
}

function endOfBlock(sheet, row, column, [dr, dc]) {
  const inside = (r, c) => r >= 1 && c >= 1 && r <= MAX_ROWS && c <= MAX_COLUMNS;
  const filled = (r, c) => !isEmptyCell(sheet.cell(r, c));
  let [r, c] = [row, column];
  if (filled(r, c) && inside(r + dr, c + dc) && filled(r + dr, c + dc)) {
    while (inside(r + dr, c + dc) && filled(r + dr, c + dc)) [r, c] = [r + dr, c + dc];
    return [r, c];
  }
  const box = usedBox(sheet);
  // Past the used cells nothing is filled: straight to the edge, or back.
  for (;;) {
    if (!inside(r + dr, c + dc)) return [r, c];
    [r, c] = [r + dr, c + dc];
    if (filled(r, c)) return [r, c];
    if (!box || beyond(box, r, c, dr, dc)) return [dr > 0 ? MAX_ROWS : dr < 0 ? 1 : r, dc > 0 ? MAX_COLUMNS : dc < 0 ? 1 : c];
    if (dr < 0 && r > box[2]) r = box[2] + 1;
    if (dc < 0 && c > box[3]) c = box[3] + 1;
  }
}

function beyond(box, r, c, dr, dc) {
  return (dr > 0 && r > box[2]) || (dr < 0 && r < box[0]) || (dc > 0 && c > box[3]) || (dc < 0 && c < box[1]);
}

// The box grown by one wherever a filled cell touches it.
function grownBox(sheet, [top, left, bottom, right]) {
  const filled = (r, c) => r >= 1 && c >= 1 && !isEmptyCell(sheet.cell(r, c));
  const rowFilled = (r) => { for (let c = left - 1; c <= right + 1; c++) if (filled(r, c)) return true; return false; };
  const columnFilled = (c) => { for (let r = top - 1; r <= bottom + 1; r++) if (filled(r, c)) return true; return false; };
  return [
    top > 1 && rowFilled(top - 1) ? top - 1 : top,
    left > 1 && columnFilled(left - 1) ? left - 1 : left,
    bottom < MAX_ROWS && rowFilled(bottom + 1) ? bottom + 1 : bottom,
    right < MAX_COLUMNS && columnFilled(right + 1) ? right + 1 : right,
  ];
}

// Insert (sign 1) or Delete (sign -1) the range's cells, moving the cells
// after it along [dr, dc] within its columns (or rows).
function shiftCells(range, [dr, dc], sign) {
  const sheet = range.sheet;
  const size = dr ? range.bottom - range.top + 1 : range.right - range.left + 1;
  const start = dr ? range.top : range.left;
  const moving = [];
  for (const [key, cell] of sheet.cells) {
    const [row, column] = keyPlace(key);
    const across = dr ? column >= range.left && column <= range.right : row >= range.top && row <= range.bottom;
    if (across && (dr ? row : column) >= start) moving.push([key, row, column, cell]);
  }
  for (const [key] of moving) sheet.cells.delete(key);
  for (const [, row, column, cell] of moving) {
    if (sign > 0) sheet.cells.set(cellKey(row + dr * size, column + dc * size), cell);
    else if ((dr ? row : column) >= start + size) sheet.cells.set(cellKey(row - dr * size, column - dc * size), cell);
  }
  if (dc && range.wholeColumns()) shiftWidths(sheet, range.left, size * sign);
  if (dr && range.left === 1 && range.right === MAX_COLUMNS) shiftReferences(sheet, "rows", range.top, size * sign);
  if (dc && range.wholeColumns()) shiftReferences(sheet, "columns", range.left, size * sign);
}

// Whole rows or columns inserted or deleted: formulas and defined names
// of the workbook that point at the sheet follow their cells.
function shiftReferences(shifted, dimension, start, count) {
  const book = shifted.Parent;
  for (const sheet of book.sheets) {
    const onShifted = (prefix) => (prefix === "" ? sheet === shifted : sheetNamed(prefix, shifted));
    for (const cell of sheet.cells.values()) {
      if (cell.formula !== undefined) cell.formula = shiftFormula(cell.formula, onShifted, dimension, start, count);
    }
  }
  for (const entry of book.definedNames) {
    entry.RefersTo = shiftFormula(entry.RefersTo, (prefix) => sheetNamed(prefix, shifted), dimension, start, count);
  }
}

// Whether "Data!" or "'My data'!" names the sheet.
function sheetNamed(prefix, sheet) {
  const name = prefix.slice(0, -1).replace(/^'(.*)'$/, "$1").replace(/''/g, "'");
  return name.toLowerCase() === sheet.Name.toLowerCase();
}

function shiftWidths(sheet, from, by) {
  const widths = new Map();
  for (const [column, width] of sheet.columnWidths) {
    if (column < from) widths.set(column, width);
    else if (by > 0 || column >= from - by) widths.set(column + by, width);
  }
  sheet.columnWidths = widths;
}

// ------------------------------------------------------- Font, Interior

const xlUnderlineStyleNone = -4142, xlUnderlineStyleSingle = 2, xlSolid = 1;

// Each member with its value on a cell that never set it. The file keeps
// Bold, Italic, Underline, Strikethrough, Color, Size, Name and the
// interior's Color; the rest, which recorded macros set, are kept while
// the workbook is open.
const FONT_MEMBERS = {
  Bold: false, Italic: false, Color: 0, Size: 11, Name: "Calibri", Underline: xlUnderlineStyleNone,
  Strikethrough: false, Superscript: false, Subscript: false, OutlineFont: false, Shadow: false,
  FontStyle: "Regular", ColorIndex: 1, ThemeColor: 2, TintAndShade: 0, ThemeFont: 2,
};
const INTERIOR_MEMBERS = { Color: 0xffffff, ColorIndex: -4142, Pattern: -4142, PatternColorIndex: -4105, TintAndShade: 0, PatternTintAndShade: 0, ThemeColor: 1 };

class StyleFace {}

// Font and Interior read the first cell and write every cell. The
// interior's colour is the cell's fill, and no pattern or colour index
// (xlNone) takes it away.
function styleFace(range, part, members) {
  const face = new StyleFace();
  face.typeName = part;
  const key = part === "Font" ? "font" : "interior";
  for (const [name, standard] of Object.entries(members)) {
    const convert = typeof standard === "boolean" ? toBoolean : typeof standard === "string" ? toText : toNumber;
    Object.defineProperty(face, name, {
      enumerable: true,
      get: () => {
        const style = range.firstStyle();
        const value = key === "interior" && name === "Color" ? style.fill : style[key] && style[key][name];
        return value === undefined ? standard : value;
      },
      set: (value) => range.eachCellToWrite((cell) => {
        const v = convert(value);
        if (key === "interior" && name === "Color") cell.style.fill = v;
        else cell.style[key] = { ...cell.style[key], [name]: v };
        if (key === "interior" && (name === "Pattern" || name === "ColorIndex") && v === WORKBOOK_NAMES.xlNone) cell.style.fill = undefined;
      }),
    });
  }
  return new Proxy(face, {
    get: (t, k) => (typeof k !== "string" || k in t || PASSED_THROUGH.has(k) ? t[k] : t[memberName(t, k)]),
    set: (t, k, v) => {
      t[memberName(t, k)] = v;
      return true;
    },
  });
}

function memberName(face, key) {
  const name = Object.keys(face).find((n) => n.toLowerCase() === key.toLowerCase() && n !== "typeName");
  if (name) return name;
  throw raised(new VbaError(438, errorMessage(438) + ": " + face.typeName + "." + key));
}

// ---------------------------------------------------------- Find, Sort

function findCell(range, given) {
  if (given.What === undefined) raise(450);
  const byFormulas = given.LookIn === undefined || toLong(given.LookIn) === xlFormulas;
  const whole = given.LookAt !== undefined && toLong(given.LookAt) === xlWhole;
  const matchCase = given.MatchCase !== undefined && toBoolean(given.MatchCase);
  const byColumns = given.SearchOrder !== undefined && toLong(given.SearchOrder) === xlByColumns;
  const backwards = given.SearchDirection !== undefined && toLong(given.SearchDirection) === xlPrevious;
  const fold = (s) => (matchCase ? s : s.toLowerCase());
  const wanted = fold(toText(given.What));
  const places = range.keysInside().map(keyPlace)
    .sort(([r1, c1], [r2, c2]) => (byColumns ? c1 - c2 || r1 - r2 : r1 - r2 || c1 - c2));
  if (backwards) places.reverse();
  const after = given.After instanceof Range ? [given.After.top, given.After.left] : [range.top, range.left];
  const later = places.findIndex(([r, c]) => (byColumns ? c > after[1] || (c === after[1] && r > after[0]) : r > after[0] || (r === after[0] && c > after[1])) !== backwards);
  const order = later < 0 ? places : [...places.slice(later), ...places.slice(0, later)];
  for (const [r, c] of order) {
    const cell = range.sheet.cell(r, c);
    const seen = byFormulas && cell.formula !== undefined ? cell.formula : cellText(range.sheet.valueAt(r, c), cell.style.numberFormat);
    if (seen === "" && wanted !== "") continue;
    if (whole ? fold(seen) === wanted : fold(seen).includes(wanted)) return makeRange(range.sheet, r, c, r, c);
  }
  return null;
}

// Rows of the range reordered by one to three key columns; blanks last.
// keys: [key range or address, order] pairs, the first deciding first.
function sortRows(range, keyOrders, header) {
  const keys = keyOrders.map(([key, order]) => ({
    column: rangeArgument(range.sheet, key).left,
    descending: order !== undefined && toLong(order) === xlDescending,
  }));
  if (keys.length === 0) raise(1004);
  const sheet = range.sheet;
  const top = range.top + (header ? 1 : 0);
  const bottom = Math.min(range.bottom, usedBottom(sheet, range));
  const right = Math.min(range.right, usedRight(sheet, range));
  const rows = [];
  for (let r = top; r <= bottom; r++) {
    const cells = [];
    for (let c = range.left; c <= right; c++) cells.push(sheet.cell(r, c));
    rows.push({ cells, keys: keys.map((k) => sheet.valueAt(r, k.column)) });
  }
  rows.sort((a, b) => {
    for (let i = 0; i < keys.length; i++) {
      const [x, y] = [a.keys[i], b.keys[i]];
      if (isBlankValue(x) || isBlankValue(y)) {
        if (isBlankValue(x) !== isBlankValue(y)) return isBlankValue(x) ? 1 : -1;
        continue;
      }
      const order = compareCells(x instanceof VbaDate ? Number(x) : x, y instanceof VbaDate ? Number(y) : y);
      if (order !== 0) return keys[i].descending ? -order : order;
    }
    return 0;
  });
  rows.forEach((row, i) => row.cells.forEach((cell, j) => {
    const key = cellKey(top + i, range.left + j);
    if (cell) sheet.cells.set(key, cell);
    else sheet.cells.delete(key);
  }));
}

class SheetSort {
  constructor(sheet) {
    this.typeName = "Sort";
    this.sheet = sheet;
    this.fields = selfKnowing(new SortFields());
    this.range = null;
    this.Header = xlNo;
    this.MatchCase = false;
    this.Orientation = 1;
    this.SortMethod = 1;
  }

  get SortFields() {
    return this.fields;
  }

  SetRange(range) {
    this.range = destinationOf(range);
  }

  Apply() {
    const range = this.range || raise(1004);
    const header = toLong(this.Header) === xlYes;
    sortRows(range, this.fields.list.map((field) => [field.key, field.order]), header);
  }
}

class SortFields {
  constructor() {
    this.typeName = "SortFields";
    this.list = [];
  }

  Add(...args) {
    const { Key, Order } = argumentsByName(args, ["Key", "SortOn", "Order", "CustomOrder", "DataOption"]);
    this.list.push({ key: destinationOf(Key), order: Order });
  }

  Add2(...args) {
    const { Key, Order } = argumentsByName(args, ["Key", "SortOn", "Order", "CustomOrder", "DataOption", "SubField"]);
    this.list.push({ key: destinationOf(Key), order: Order });
  }

  Clear() {
    this.list = [];
  }

  get Count() {
    const n = this.list.length;
    return callableValue(() => n);
  }
}

// -------------------------------------------------- workbooks and names

class Workbook {
  constructor(application, name, path) {
    this.typeName = "Workbook";
    this.application = application;
    this.bookName = name;
    this.path = path || "";
    this.sheets = [];
    this.definedNames = [];
    this.active = null;
  }

  get Name() {
    return this.bookName;
  }

  get FullName() {
    return this.path || this.bookName;
  }

  get Path() {
    const at = Math.max(this.path.lastIndexOf("/"), this.path.lastIndexOf("\\"));
    return at < 0 ? "" : this.path.slice(0, at);
  }

  get Worksheets() {
    return sheetCollection(this, "Worksheets");
  }

  get Sheets() {
    return sheetCollection(this, "Sheets");
  }

  get ActiveSheet() {
    return this.active;
  }

  get Names() {
    return namesOf(this);
  }

  Activate() {
    activateWorkbook(this.self);
  }

  // Saving is the caller's: the bundle saves ThisWorkbook when told to.
  Save() {}

  Close() {
    const books = this.application.books;
    const at = books.indexOf(this.self);
    if (at >= 0) books.splice(at, 1);
    if (this.application.activeBook === this.self) this.application.activeBook = books[books.length - 1] || null;
  }

  [INSPECT]() {
    return "Workbook " + this.bookName;
  }
}

function makeWorkbook(application, name, path) {
  return selfKnowing(new Workbook(application, name, path));
}

function sheetByName(book, name) {
  const sheet = book.sheets.find((s) => s.Name.toLowerCase() === name.toLowerCase());
  return sheet || raise(9);
}

class Sheets {
  Item(index) {
    const i = scalar(index);
    if (typeof i === "string") return sheetByName(this.book, i);
    const n = toLong(i);
    return n >= 1 && n <= this.book.sheets.length ? this.book.sheets[n - 1] : raise(9);
  }

  get Count() {
    const n = this.book.sheets.length;
    return callableValue(() => n);
  }

  // A new sheet goes before the active one unless Before or After says.
  Add(...args) {
    const { Before, After, Count } = argumentsByName(args, ["Before", "After", "Count", "Type"]);
    const book = this.book;
    let at = book.sheets.indexOf(book.active);
    if (Before !== undefined) at = book.sheets.indexOf(Before);
    if (After !== undefined) at = book.sheets.indexOf(After) + 1;
    let sheet;
    for (let i = Count === undefined ? 1 : toLong(Count); i > 0; i--) {
      sheet = makeSheet(book, newSheetName(book));
      book.sheets.splice(Math.max(at, 0), 0, sheet);
    }
    sheet.Activate();
    return sheet;
  }

  get Parent() {
    return this.book;
  }

  *[Symbol.iterator]() {
    yield* [...this.book.sheets];
  }
}

function sheetCollection(book, typeName) {
  return callableModelObject(Sheets.prototype, (self) => Object.assign(self, { typeName, book: book.self }),
    (me, args) => me.Item(...args));
}

function newSheetName(book) {
  for (let n = book.sheets.length + 1; ; n++) {
    const name = "Sheet" + n;
    if (!book.sheets.some((s) => s.Name.toLowerCase() === name.toLowerCase())) return name;
  }
}

class Names {
  Item(index) {
    const i = scalar(index);
    if (typeof i !== "string") return this.book.definedNames[toLong(i) - 1] || raise(9);
    return this.find(i) || raise(9);
  }

  find(name) {
    return this.book.definedNames.find((n) => n.Name.toLowerCase() === name.toLowerCase()) || null;
  }

  Add(...args) {
    const { Name, RefersTo } = argumentsByName(args, ["Name", "RefersTo"]);
    const refersTo = RefersTo instanceof Range ? "=" + RefersTo.sheet.Name + "!" + RefersTo.address(true, true) : toText(RefersTo);
    const existing = this.find(toText(Name));
    if (existing) existing.RefersTo = refersTo;
    else this.book.definedNames.push(makeName(toText(Name), refersTo));
  }

  get Count() {
    const n = this.book.definedNames.length;
    return callableValue(() => n);
  }

  *[Symbol.iterator]() {
    yield* [...this.book.definedNames];
  }
}

function namesOf(book) {
  return callableModelObject(Names.prototype, (self) => Object.assign(self, { typeName: "Names", book: book.self }),
    (me, args) => me.Item(...args));
}

class DefinedName {}

function makeName(name, refersTo) {
  const entry = new DefinedName();
  entry.typeName = "Name";
  entry.Name = name;
  entry.RefersTo = refersTo.startsWith("=") ? refersTo : "=" + refersTo;
  return entry;
}

// ---------------------------------------------------------- Application

class Workbooks {
  Item(index) {
    const books = this.application.books;
    const i = scalar(index);
    if (typeof i === "string") {
      const name = i.toLowerCase();
      return books.find((b) => b.Name.toLowerCase() === name || b.Name.toLowerCase().replace(/\.\w+$/, "") === name) || raise(9);
    }
    const n = toLong(i);
    return n >= 1 && n <= books.length ? books[n - 1] : raise(9);
  }

  get Count() {
    const n = this.application.books.length;
    return callableValue(() => n);
  }

  Add() {
    const app = this.application;
    const book = makeWorkbook(app, "Book" + ++app.booksMade, "");
    book.sheets.push(makeSheet(book, "Sheet1"));
    book.active = book.sheets[0];
    app.books.push(book);
    activateWorkbook(book);
    return book;
  }

  Open(...args) {
    const { Filename } = argumentsByName(args, ["Filename", "UpdateLinks", "ReadOnly"]);
    return openWorkbookNow(toText(Filename));
  }

  *[Symbol.iterator]() {
    yield* [...this.application.books];
  }
}

class Application {
  constructor() {
    this.typeName = "Application";
    this.books = [];
    this.booksMade = 0;
    this.activeBook = null;
    this.thisBook = null;
    this.ScreenUpdating = true;
    this.DisplayAlerts = true;
    this.EnableEvents = true;
    this.StatusBar = false;
    this.Calculation = xlCalculationAutomatic;
    this.clipboard = null;
  }

  // False (or 0) empties the clipboard, as Excel's marching ants stop.
  get CutCopyMode() {
    return this.clipboard ? (this.clipboard.cut ? 2 : 1) : false;
  }

  set CutCopyMode(mode) {
    if (!toBoolean(mode)) this.clipboard = null;
  }

  Union(...ranges) {
    return unionOf(ranges);
  }

  Intersect(...ranges) {
    return intersectionOf(ranges);
  }

  get Workbooks() {
    return callableModelObject(Workbooks.prototype, (self) => Object.assign(self, { typeName: "Workbooks", application: this.self }),
      (me, args) => me.Item(...args));
  }

  get ActiveWorkbook() {
    return this.activeBook || this.ThisWorkbook;
  }

  // A macro run without a workbook gets a new one, as Excel starts with.
  get ThisWorkbook() {
    if (!this.thisBook) this.thisBook = this.activeBook || this.Workbooks.Add();
    return this.thisBook;
  }

  get ActiveSheet() {
    return this.ActiveWorkbook.ActiveSheet;
  }

  get ActiveCell() {
    const sheet = this.ActiveSheet;
    return makeRange(sheet, sheet.activeCell[0], sheet.activeCell[1], sheet.activeCell[0], sheet.activeCell[1]);
  }

  get Selection() {
    return makeRange(this.ActiveSheet, ...this.ActiveSheet.selection);
  }

  get Worksheets() {
    return this.ActiveWorkbook.Worksheets;
  }

  get Sheets() {
    return this.ActiveWorkbook.Sheets;
  }

  Range(first, second) {
    return this.ActiveSheet.Range(first, second);
  }

  get Cells() {
    return this.ActiveSheet.Cells;
  }

  get Rows() {
    return this.ActiveSheet.Rows;
  }

  get Columns() {
    return this.ActiveSheet.Columns;
  }

  get WorksheetFunction() {
    return WorksheetFunction;
  }

  Calculate() {}

  [INSPECT]() {
    return "Application";
  }
}

function activateWorkbook(book) {
  book.application.activeBook = book;
}

// The one Application of the runtime; a new run starts afresh with
// VBA.CloseWorkbooks().
const application = selfKnowing(new Application());

function CloseWorkbooks() {
  application.books.length = 0;
  application.activeBook = null;
  application.thisBook = null;
  application.booksMade = 0;
}

// Adds a workbook built elsewhere (the file readers) as the active one,
// and as ThisWorkbook when it is the first.
function adoptWorkbook(build, name, path) {
  const book = makeWorkbook(application, name, path);
  build(book);
  if (book.sheets.length === 0) book.sheets.push(makeSheet(book, "Sheet1"));
  if (!book.active) book.active = book.sheets[0];
  application.books.push(book);
  if (!application.thisBook) application.thisBook = book;
  activateWorkbook(book);
  return book;
}

// ----------------------------------------------------- WorksheetFunction

// Errors of a worksheet function called from VBA are run-time error 1004.
function worksheetFunction(name, f) {
  return (...args) => {
    let value;
    try {
      value = f(...args.map((a) => (a instanceof Range ? { rows: tableOf(a.Value) } : a)));
    } catch (e) {
      if (e instanceof FormulaFailure) throw raised(new VbaError(1004, "Unable to get the " + name + " property of the WorksheetFunction class"));
      throw e;
    }
    if (value instanceof CellError) throw raised(new VbaError(1004, "Unable to get the " + name + " property of the WorksheetFunction class"));
    return value;
  };
}

const WORKSHEET_FUNCTION_NAMES = {
  Sum: "SUM", Average: "AVERAGE", Count: "COUNT", CountA: "COUNTA", CountBlank: "COUNTBLANK", Max: "MAX", Min: "MIN",
  Match: "MATCH", VLookup: "VLOOKUP", HLookup: "HLOOKUP", Index: "INDEX", CountIf: "COUNTIF", SumIf: "SUMIF",
  Round: "ROUND", RoundUp: "ROUNDUP", RoundDown: "ROUNDDOWN", And: "AND", Or: "OR", Trim: "TRIM", IfError: "IFERROR",
};

class WorksheetFunctionObject {}
for (const [name, upper] of Object.entries(WORKSHEET_FUNCTION_NAMES)) {
  WorksheetFunctionObject.prototype[name] = worksheetFunction(name, WORKSHEET_FUNCTIONS[upper]);
  Application.prototype[name] = errorValueFunction(WORKSHEET_FUNCTIONS[upper]);
}

// Application.VLookup and the like give the error as a value, which
// IsError tests, where WorksheetFunction's raise error 1004.
function errorValueFunction(f) {
  return (...args) => {
    try {
      return f(...args.map((a) => (a instanceof Range ? { rows: tableOf(a.Value) } : a)));
    } catch (e) {
      if (e instanceof FormulaFailure) return e.cellError;
      throw e;
    }
  };
}

const CELL_ERROR_NUMBERS = new Map([[2000, "#NULL!"], [2007, "#DIV/0!"], [2015, "#VALUE!"], [2023, "#REF!"],
  [2029, "#NAME?"], [2036, "#NUM!"], [2042, "#N/A"]]);

function CVErr(number) {
  const text = CELL_ERROR_NUMBERS.get(toLong(number));
  return text ? CELL_ERRORS.get(text) : raise(5);
}

function IsError(v) {
  return scalar(v) instanceof CellError;
}
const WorksheetFunction = modelObject(Object.assign(new WorksheetFunctionObject(), { typeName: "WorksheetFunction" }));

// Union of ranges that together fill one rectangle; other unions would
// be several areas, which the model does not have.
function unionOf(ranges) {
  const areas = ranges.filter((r) => r !== undefined && r !== null && r !== Missing).map(destinationOf);
  if (areas.length === 0) raise(450);
  const box = [Math.min(...areas.map((r) => r.top)), Math.min(...areas.map((r) => r.left)),
    Math.max(...areas.map((r) => r.bottom)), Math.max(...areas.map((r) => r.right))];
  const covered = (row, column) => areas.some((r) => row >= r.top && row <= r.bottom && column >= r.left && column <= r.right);
  for (let row = box[0]; row <= box[2]; row++) {
    for (let column = box[1]; column <= box[3]; column++) {
      if (!covered(row, column)) throw raised(new VbaError(1004, "A union of several areas is not supported"));
    }
  }
  return makeRange(areas[0].sheet, ...box);
}

// The cells all the ranges share, or Nothing.
function intersectionOf(ranges) {
  const areas = ranges.filter((r) => r !== undefined && r !== null && r !== Missing).map(destinationOf);
  if (areas.length === 0) raise(450);
  const box = [Math.max(...areas.map((r) => r.top)), Math.max(...areas.map((r) => r.left)),
    Math.min(...areas.map((r) => r.bottom)), Math.min(...areas.map((r) => r.right))];
  if (box[0] > box[2] || box[1] > box[3] || areas.some((r) => r.sheet !== areas[0].sheet)) return null;
  return makeRange(areas[0].sheet, ...box);
}

function Union(...ranges) {
  return unionOf(ranges);
}

function Intersect(...ranges) {
  return intersectionOf(ranges);
}

function RGB(red, green, blue) {
  const part = (v) => Math.min(255, Math.max(0, toLong(v)));
  return part(red) + part(green) * 256 + part(blue) * 65536;
}

// Range(…) alone is the active sheet's; the other names are read anew at
// each use, since the active sheet and workbook change.
function ActiveRange(first, second) {
  return application.Range(first, second);
}
Object.defineProperty(ActiveRange, "name", { value: "Range" });

const WORKBOOK_NAMES = {
  Application: application, WorksheetFunction, Range: ActiveRange, RGB, Union, Intersect, CVErr, IsError,
  xlErrNull: 2000, xlErrDiv0: 2007, xlErrValue: 2015, xlErrRef: 2023, xlErrName: 2029, xlErrNum: 2036, xlErrNA: 2042,
  xlUp, xlDown, xlToLeft, xlToRight, xlAscending, xlDescending, xlYes, xlNo, xlGuess,
  xlValues, xlFormulas, xlWhole, xlPart, xlByRows, xlByColumns, xlNext, xlPrevious,
  xlShiftUp, xlShiftDown, xlShiftToLeft, xlShiftToRight, xlCalculationAutomatic, xlCalculationManual,
  xlCalculationSemiautomatic: 2, xlNone: -4142, xlAutomatic: -4105, xlCenter: -4108, xlLeft: -4131, xlRight: -4152,
  xlPasteValues: -4163, xlPasteFormats: -4122, xlPasteAll: -4104, xlCellTypeLastCell: 11,
  xlWorksheet: -4167, xlThin: 2, xlContinuous: 1, xlGeneral, xlTop: -4160, xlBottom,
  xlUnderlineStyleNone, xlUnderlineStyleSingle, xlSolid, xlThemeColorDark1: 1, xlThemeColorLight1: 2,
  xlThemeFontMinor: 2, xlThemeFontNone: 0, xlCopy: 1, xlCut: 2, xlSortOnValues: 0, xlSortNormal: 0,
  xlSortTextAsNumbers: 1, xlTopToBottom: 1, xlLeftToRight: 2, xlPinYin: 1, xlStroke: 2,
};

const WORKBOOK_READINGS = {
  Workbooks: () => application.Workbooks,
  ThisWorkbook: () => application.ThisWorkbook,
  ActiveWorkbook: () => application.ActiveWorkbook,
  ActiveSheet: () => application.ActiveSheet,
  ActiveCell: () => application.ActiveCell,
  Selection: () => application.Selection,
  Worksheets: () => application.Worksheets,
  Sheets: () => application.Sheets,
  Cells: () => application.Cells,
  Rows: () => application.Rows,
  Columns: () => application.Columns,
};

// Members of the VBA namespace only: the bundle starts and ends runs.
const WORKBOOK_MEMBERS = { CloseWorkbooks };
