// Formulas: the worksheet functions and the formula engine of workbooks.
//   WORKSHEET_FUNCTIONS   SUM AVERAGE COUNT COUNTA MAX MIN MATCH VLOOKUP
//                COUNTIF SUMIF ROUND and the everyday rest (IF, AND, LEFT,
//                IFERROR …), on values and tables of values
//   evaluateFormula(text, reader)   the value of "=SUM(A1:A3)*2": reader
//                gives a reference's values (see the workbook family)
//   moveFormula(text, rows, columns)   the formula copied that far: its
//                relative references move, $-fixed ones stay
//   shiftFormula(text, names, dimension, start, count)   the formula after
//                count rows or columns were inserted at start (count < 0:
//                deleted) on the sheet named by names(sheetPrefix)
//   r1c1ToA1(text, row, column) a1ToR1C1(text, row, column)   a formula
//                written for the cell at (row, column) in the other notation
//   CellError    an error value of a cell (#N/A, #DIV/0! …)
// Functions the table lacks come from extraFormulaFunctions, which a
// workbook adapter may fill from a formula library; an unknown function
// is #NAME?.

class CellError {
  constructor(text) {
    this.text = text;
  }
  toString() {
    return this.text;
  }
}

const NOT_AVAILABLE = new CellError("#N/A");
const DIVIDED_BY_ZERO = new CellError("#DIV/0!");
const WRONG_VALUE = new CellError("#VALUE!");
const BAD_REFERENCE = new CellError("#REF!");
const UNKNOWN_NAME = new CellError("#NAME?");
const CELL_ERRORS = new Map([NOT_AVAILABLE, DIVIDED_BY_ZERO, WRONG_VALUE, BAD_REFERENCE, UNKNOWN_NAME,
  new CellError("#NUM!"), new CellError("#NULL!")].map((e) => [e.text, e]));

// A failed function ends the formula with its error value.
class FormulaFailure extends Error {
  constructor(cellError) {
    super(cellError.text);
    this.cellError = cellError;
  }
}

function fail(cellError) {
  throw new FormulaFailure(cellError);
}

// ------------------------------------------------------ function values

// A table is rows of values; a single value stands for a 1×1 table.
function tableOf(v) {
  if (v && v.rows) return v.rows;
  if (isVbaArray(v)) {
    const items = plainArrayOf(v);
    return items.length > 0 && isVbaArray(items[0]) ? items.map(plainArrayOf) : [items];
  }
  return [[v]];
}

function plainArrayOf(v) {
  const state = dimensions.get(v);
  return state ? plainArrays(state) : toArray(v);
}

function valuesOf(args) {
  return args.flatMap((a) => tableOf(a).flat());
}

function isBlankValue(v) {
  return v === undefined || v === null || v === "";
}

function numbersIn(args) {
  return valuesOf(args).filter((v) => typeof v === "number" || v instanceof VbaDate).map(Number);
}

function excelNumber(v) {
  const x = scalarValue(v);
  if (x instanceof CellError) fail(x);
  if (isBlankValue(x)) return 0;
  if (typeof x === "string") {
    const n = parseNumberText(x);
    return n === null ? fail(WRONG_VALUE) : n;
  }
  return typeof x === "boolean" ? (x ? 1 : 0) : Number(x);
}

function excelText(v) {
  const x = scalarValue(v);
  if (x instanceof CellError) fail(x);
  if (typeof x === "boolean") return x ? "TRUE" : "FALSE";
  return isBlankValue(x) ? "" : toText(x);
}

function excelBoolean(v) {
  const x = scalarValue(v);
  if (typeof x === "string") return x.toUpperCase() === "TRUE" ? true : x.toUpperCase() === "FALSE" ? false : fail(WRONG_VALUE);
  return excelNumber(x) !== 0;
}

// A reference used as one value is its first cell.
function scalarValue(v) {
  if (v && v.rows) return v.rows.length > 0 ? v.rows[0][0] : undefined;
  return scalar(v);
}

// Excel's order: numbers < text < booleans; text ignores case.
function compareCells(a, b) {
  const rank = (v) => (typeof v === "boolean" ? 2 : typeof v === "string" ? 1 : 0);
  if (rank(a) !== rank(b)) return rank(a) - rank(b);
  if (typeof a === "string") return textOrder(a, b, vbTextCompare);
  return Number(a) - Number(b);
}

function sameCell(a, b) {
  if (typeof a === "string" && typeof b === "string") return a.toLowerCase() === b.toLowerCase();
  return !isBlankValue(a) && !isBlankValue(b) && typeof a === typeof b && compareCells(a, b) === 0;
}

// COUNTIF's criteria: "5", ">5", "<>done", "a*b?" (wildcards on text).
function criterion(criteria) {
  const c = scalarValue(criteria);
  if (typeof c !== "string") return (v) => sameCell(v instanceof VbaDate ? Number(v) : v, c);
  const [, operator, operand] = /^(<=|>=|<>|<|>|=)?(.*)$/s.exec(c);
  const number = parseNumberText(operand);
  if (number !== null && operand !== "") return numericCriterion(operator || "=", number);
  const pattern = new RegExp("^" + operand.replace(/[.+^${}()|[\]\\]/g, "\\$&").replace(/~?\*/g, (m) => (m === "*" ? ".*" : "\\*"))
    .replace(/~?\?/g, (m) => (m === "?" ? "." : "\\?")) + "$", "is");
  const matches = (v) => (operand === "" ? isBlankValue(v) : typeof v === "string" && pattern.test(v));
  if (operator === "<>") return (v) => !matches(v);
  if (!operator || operator === "=") return matches;
  return (v) => typeof v === "string" && compareOutcome(operator, textOrder(v, operand, vbTextCompare));
}

function numericCriterion(operator, number) {
  return (v) => (typeof v === "number" || v instanceof VbaDate ? compareOutcome(operator, Number(v) - number) : operator === "<>");
}

function compareOutcome(operator, order) {
  switch (operator) {
    case "=": return order === 0;
    case "<>": return order !== 0;
    case "<": return order < 0;
    case ">": return order > 0;
    case "<=": return order <= 0;
    default: return order >= 0;
  }
}

// Excel's ROUND takes halves away from zero.
function roundAway(x, places) {
  const factor = 10 ** places;
  const shifted = Number((Math.abs(x) * factor).toPrecision(15));
  return Math.sign(x) * Math.round(shifted) / factor;
}

// MATCH's place (1-based) of value in a row or column of values.
function matchPosition(value, list, type) {
  const v = scalarValue(value);
  if (type === 0) {
    const at = list.findIndex((item) => sameCell(item, v));
    return at < 0 ? fail(NOT_AVAILABLE) : at + 1;
  }
  let found = -1;
  for (let i = 0; i < list.length; i++) {
    if (isBlankValue(list[i])) continue;
    const order = compareCells(list[i], v);
    if (type > 0 ? order <= 0 : order >= 0) found = i;
    else break;
  }
  return found < 0 ? fail(NOT_AVAILABLE) : found + 1;
}

function lineOf(table) {
  return table.length === 1 ? table[0] : table.map((row) => row[0]);
}

const WORKSHEET_FUNCTIONS = {
  SUM: (...args) => numbersIn(args).reduce((a, b) => a + b, 0),
  AVERAGE: (...args) => {
    const numbers = numbersIn(args);
    return numbers.length === 0 ? fail(DIVIDED_BY_ZERO) : numbers.reduce((a, b) => a + b, 0) / numbers.length;
  },
  COUNT: (...args) => numbersIn(args).length,
  COUNTA: (...args) => valuesOf(args).filter((v) => !isBlankValue(v) || v === "").filter((v) => v !== undefined && v !== null).length,
  COUNTBLANK: (...args) => valuesOf(args).filter(isBlankValue).length,
  MAX: (...args) => (numbersIn(args).length === 0 ? 0 : Math.max(...numbersIn(args))),
  MIN: (...args) => (numbersIn(args).length === 0 ? 0 : Math.min(...numbersIn(args))),
  MATCH: (value, list, type) => matchPosition(value, lineOf(tableOf(list)), type === undefined ? 1 : excelNumber(type)),
  VLOOKUP: (value, table, column, approximate) => {
    const rows = tableOf(table);
    const n = Math.trunc(excelNumber(column));
    if (n < 1 || (rows[0] && n > rows[0].length)) fail(BAD_REFERENCE);
    const exact = approximate !== undefined && !excelBoolean(approximate);
    return rows[matchPosition(value, rows.map((row) => row[0]), exact ? 0 : 1) - 1][n - 1];
  },
  HLOOKUP: (value, table, row, approximate) => {
    const rows = tableOf(table);
    const exact = approximate !== undefined && !excelBoolean(approximate);
    return rows[Math.trunc(excelNumber(row)) - 1][matchPosition(value, rows[0], exact ? 0 : 1) - 1];
  },
  INDEX: (table, row, column) => {
    const rows = tableOf(table);
    const r = row === undefined ? 1 : Math.trunc(excelNumber(row));
    const c = column === undefined ? 1 : Math.trunc(excelNumber(column));
    const line = rows.length === 1 && column === undefined ? [1, r] : [r, c];
    const value = rows[line[0] - 1] && rows[line[0] - 1][line[1] - 1];
    return value === undefined && !(rows[line[0] - 1] && line[1] <= rows[0].length) ? fail(BAD_REFERENCE) : value;
  },
  COUNTIF: (range, criteria) => valuesOf([range]).filter(criterion(criteria)).length,
  SUMIF: (range, criteria, sumRange) => {
    const test = criterion(criteria);
    const sums = tableOf(sumRange === undefined ? range : sumRange);
    let total = 0;
    tableOf(range).forEach((row, r) => row.forEach((v, c) => {
      const x = sums[r] && sums[r][c];
      if (test(v) && (typeof x === "number" || x instanceof VbaDate)) total += Number(x);
    }));
    return total;
  },
  ROUND: (x, places) => roundAway(excelNumber(x), Math.trunc(excelNumber(places))),
  ROUNDUP: (x, places) => {
    const factor = 10 ** Math.trunc(excelNumber(places));
    const v = excelNumber(x);
    return Math.sign(v) * Math.ceil(Number((Math.abs(v) * factor).toPrecision(15))) / factor;
  },
  ROUNDDOWN: (x, places) => Math.trunc(Number((excelNumber(x) * 10 ** excelNumber(places)).toPrecision(15))) / 10 ** excelNumber(places),
  INT: (x) => Math.floor(excelNumber(x)),
  ABS: (x) => Math.abs(excelNumber(x)),
  MOD: (a, b) => {
    const d = excelNumber(b);
    return d === 0 ? fail(DIVIDED_BY_ZERO) : excelNumber(a) - d * Math.floor(excelNumber(a) / d);
  },
  IF: (condition, whenTrue, whenFalse) => (excelBoolean(condition) ? (whenTrue === undefined ? true : whenTrue) : (whenFalse === undefined ? false : whenFalse)),
  IFERROR: (v, otherwise) => (scalarValue(v) instanceof CellError ? otherwise : v),
  ISBLANK: (v) => isBlankValue(scalarValue(v)) && scalarValue(v) !== "",
  ISNUMBER: (v) => typeof scalarValue(v) === "number",
  ISERROR: (v) => scalarValue(v) instanceof CellError,
  AND: (...args) => valuesOf(args).filter((v) => !isBlankValue(v)).every(excelBoolean),
  OR: (...args) => valuesOf(args).filter((v) => !isBlankValue(v)).some(excelBoolean),
  NOT: (v) => !excelBoolean(v),
  CONCATENATE: (...args) => args.map(excelText).join(""),
  LEN: (s) => excelText(s).length,
  LEFT: (s, n) => excelText(s).slice(0, n === undefined ? 1 : excelNumber(n)),
  RIGHT: (s, n) => {
    const count = n === undefined ? 1 : excelNumber(n);
    return count === 0 ? "" : excelText(s).slice(-count);
  },
  MID: (s, start, n) => excelText(s).substr(excelNumber(start) - 1, excelNumber(n)),
  UPPER: (s) => excelText(s).toUpperCase(),
  LOWER: (s) => excelText(s).toLowerCase(),
  TRIM: (s) => excelText(s).trim().replace(/ +/g, " "),
  TODAY: () => new VbaDate(Math.floor(serialFromJsDate(new JsDate()))),
  NOW: () => new VbaDate(serialFromJsDate(new JsDate())),
};

// Filled by a workbook adapter with a formula library's functions.
const extraFormulaFunctions = {};

function formulaFunction(name) {
  const upper = name.toUpperCase().replace(/^_XLFN\./, "");
  if (WORKSHEET_FUNCTIONS[upper]) return WORKSHEET_FUNCTIONS[upper];
  if (!extraFormulaFunctions[upper]) loadFormulaLibrary();
  return extraFormulaFunctions[upper] || null;
}

// ------------------------------------------------------------- parsing

const FORMULA_TOKEN = new RegExp([
  /(?<space>\s+)/,
  /(?<text>"(?:[^"]|"")*")/,
  /(?<error>#(?:N\/A|DIV\/0!|VALUE!|REF!|NAME\?|NUM!|NULL!))/,
  /(?<reference>(?:(?:'(?:[^']|'')+'|[A-Za-z_][\w.]*)!)?(?:\$?[A-Za-z]{1,3}\$?\d+(?::\$?[A-Za-z]{1,3}\$?\d+)?|\$?[A-Za-z]{1,3}:\$?[A-Za-z]{1,3}|\$?\d+:\$?\d+)(?![\w(]))/,
  /(?<number>(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/,
  /(?<name>[A-Za-z_\\][\w.]*)/,
  /(?<operator><>|<=|>=|[-+*\/^&=<>%(),:])/,
].map((r) => r.source).join("|"), "y");

function formulaTokens(formula) {
  const tokens = [];
  FORMULA_TOKEN.lastIndex = 0;
  while (FORMULA_TOKEN.lastIndex < formula.length) {
    const at = FORMULA_TOKEN.lastIndex;
    const match = FORMULA_TOKEN.exec(formula);
    if (!match) fail(UNKNOWN_NAME);
    const [kind, text] = Object.entries(match.groups).find(([, v]) => v !== undefined);
    if (kind !== "space") tokens.push({ kind, text, at });
  }
  return tokens;
}

// Excel's precedence, lowest first; negation and % bind tighter still.
const BINARY_LEVELS = [["=", "<>", "<", ">", "<=", ">="], ["&"], ["+", "-"], ["*", "/"], ["^"]];

function parseFormula(formula) {
  const tokens = formulaTokens(formula.replace(/^=/, ""));
  let next = 0;
  const peek = () => tokens[next] || { kind: "end", text: "" };
  const take = (text) => (peek().text === text ? tokens[next++] : fail(UNKNOWN_NAME));

  function binary(level) {
    if (level === BINARY_LEVELS.length) return unary();
    let left = binary(level + 1);
    while (peek().kind === "operator" && BINARY_LEVELS[level].includes(peek().text)) {
      const operator = tokens[next++].text;
      left = { operator, left, right: binary(level + 1) };
    }
    return left;
  }
  function unary() {
    if (peek().text === "-" || peek().text === "+") {
      const operator = tokens[next++].text;
      return { operator: "neg" + operator, right: unary() };
    }
    let node = primary();
    while (peek().text === "%") {
      next++;
      node = { operator: "%", right: node };
    }
    return node;
  }
  function primary() {
    const token = tokens[next++] || fail(UNKNOWN_NAME);
    switch (token.kind) {
      case "number": return { value: Number(token.text) };
      case "text": return { value: token.text.slice(1, -1).replace(/""/g, '"') };
      case "error": return { value: CELL_ERRORS.get(token.text) };
      case "reference": return { reference: token.text };
      case "name": return nameOrCall(token.text);
    }
    if (token.text !== "(") fail(UNKNOWN_NAME);
    const inner = binary(0);
    take(")");
    return inner;
  }
  function nameOrCall(name) {
    if (peek().text !== "(") {
      const upper = name.toUpperCase();
      return upper === "TRUE" || upper === "FALSE" ? { value: upper === "TRUE" } : { reference: name };
    }
    next++;
    const args = [];
    while (peek().text !== ")") {
      args.push(peek().text === "," ? { value: undefined } : binary(0));
      if (peek().text === ",") next++;
      else break;
    }
    take(")");
    return { call: name, args };
  }

  const tree = binary(0);
  if (next < tokens.length) fail(UNKNOWN_NAME);
  return tree;
}

// ---------------------------------------------------------- evaluating

// reader(referenceText) gives { rows } for a reference or a defined name,
// or null when there is none.
function evaluateFormula(formula, reader) {
  try {
    const value = scalarValue(evaluateNode(parseFormula(formula), reader));
    return value === undefined ? 0 : value;
  } catch (e) {
    if (e instanceof FormulaFailure) return e.cellError;
    throw e;
  }
}

function evaluateNode(node, reader) {
  if ("value" in node) return node.value;
  if (node.reference) return reader(node.reference) || fail(UNKNOWN_NAME);
  if (node.call) {
    const f = formulaFunction(node.call) || fail(UNKNOWN_NAME);
    const args = node.args.map((arg) => argumentValue(arg, reader));
    const value = f(...args.map((a) => (a && a.rows && !WORKSHEET_FUNCTIONS[node.call.toUpperCase()] ? a.rows : a)));
    return value instanceof Error ? fail(CELL_ERRORS.get(value.message) || WRONG_VALUE) : value;
  }
  const right = scalarValue(evaluateNode(node.right, reader));
  if (right instanceof CellError) fail(right);
  if (node.operator === "neg-") return -excelNumber(right);
  if (node.operator === "neg+") return right;
  if (node.operator === "%") return excelNumber(right) / 100;
  const left = scalarValue(evaluateNode(node.left, reader));
  if (left instanceof CellError) fail(left);
  return binaryOutcome(node.operator, left, right);
}

// A failed argument is an error value, for IFERROR and ISERROR to see.
function argumentValue(node, reader) {
  try {
    return evaluateNode(node, reader);
  } catch (e) {
    if (e instanceof FormulaFailure) return e.cellError;
    throw e;
  }
}

function binaryOutcome(operator, a, b) {
  switch (operator) {
    case "+": return excelNumber(a) + excelNumber(b);
    case "-": return excelNumber(a) - excelNumber(b);
    case "*": return excelNumber(a) * excelNumber(b);
    case "/": return excelNumber(b) === 0 ? fail(DIVIDED_BY_ZERO) : excelNumber(a) / excelNumber(b);
    case "^": return excelNumber(a) ** excelNumber(b);
    case "&": return excelText(a) + excelText(b);
  }
  const blankAs = (x, other) => (isBlankValue(x) ? (typeof other === "string" ? "" : typeof other === "boolean" ? false : 0) : x);
  return compareOutcome(operator, compareCells(blankAs(a, b), blankAs(b, a)));
}

// ------------------------------------------------------ moving formulas

const CELL_IN_REFERENCE = /(\$?)([A-Za-z]{1,3})(\$?)(\d+)/g;

// Each reference of a formula, outside its texts, as change(sheetPrefix,
// area) rewrites it ("Data!" and "A1:B2" for Data!A1:B2).
const ANY_FORMULA_TOKEN = new RegExp(FORMULA_TOKEN.source, "g");

// A formula cut into its text and its references ({ sheet, area }),
// remembered: deleting rows one by one rewrites the same formulas again.
const SEGMENTS_KEPT = 100000;
const knownSegments = new Map();

function segmentsOf(formula) {
  let segments = knownSegments.get(formula);
  if (!segments) {
    segments = [];
    let last = 0;
    for (const match of formula.matchAll(ANY_FORMULA_TOKEN)) {
      const reference = match.groups.reference;
      if (reference === undefined) continue;
      const bang = reference.lastIndexOf("!");
      segments.push(formula.slice(last, match.index), { sheet: reference.slice(0, bang + 1), area: reference.slice(bang + 1) });
      last = match.index + reference.length;
    }
    segments.push(formula.slice(last));
    rememberSegments(formula, segments);
  }
  return segments;
}

function rememberSegments(formula, segments) {
  if (knownSegments.size >= SEGMENTS_KEPT) knownSegments.clear();
  knownSegments.set(formula, segments);
}

// The formula with each reference as change(sheet, area) writes it.
function mapReferences(formula, change) {
  const segments = segmentsOf(formula);
  if (segments.length === 1) return formula;
  return segments.map((s) => (typeof s === "string" ? s : change(s.sheet, s.area))).join("");
}

function moveFormula(formula, rows, columns) {
  return mapReferences(formula, (sheet, area) => sheet + area.replace(CELL_IN_REFERENCE, (_m, fixColumn, letters, fixRow, digits) => {
    const column = fixColumn ? columnNumber(letters) : columnNumber(letters) + columns;
    const row = fixRow ? Number(digits) : Number(digits) + rows;
    if (row < 1 || column < 1) return "#REF!";
    return fixColumn + columnLetters(column) + fixRow + row;
  }));
}

const AREA_END = /^(\$?)([A-Za-z]{0,3})(\$?)(\d*)$/;

// Inserted lines push what is at or after start on; deleted ones take
// their cells away (a reference to none of what is left is #REF!) and
// pull the rest back. Fixed ($) or not, references follow their cells.
function shiftFormula(formula, onShiftedSheet, dimension, start, count) {
  const segments = segmentsOf(formula);
  let changed = false;
  const shifted = segments.map((segment) => {
    if (typeof segment === "string" || !onShiftedSheet(segment.sheet)) return segment;
    const area = shiftedArea(segment, dimension, start, count);
    if (area === segment.area) return segment;
    changed = true;
    return area === "#REF!" ? segment.sheet + area : { sheet: segment.sheet, area };
  });
  if (!changed) return formula;
  const text = shifted.map((s) => (typeof s === "string" ? s : s.sheet + s.area)).join("");
  knownSegments.delete(formula);
  rememberSegments(text, shifted);
  return text;
}

function shiftedArea(segment, dimension, start, count) {
  const area = segment.area;
  if (!segment.ends) segment.ends = area.split(":").map((end) => AREA_END.exec(end));
  const ends = segment.ends;
  const part = dimension === "rows" ? 4 : 2;
  if (ends.some((end) => !end || end[part] === "")) return area;
  const read = (end) => (dimension === "rows" ? Number(end[4]) : columnNumber(end[2]));
  const [first, last] = [read(ends[0]), read(ends[ends.length - 1])];
  const span = shiftedSpan(first, last, start, count);
  if (!span) return "#REF!";
  if (span[0] === first && span[1] === last) return area;
  const write = (end, n) => end[1] + (dimension === "rows" ? end[2] : columnLetters(n)) + end[3] + (dimension === "rows" ? n : end[4]);
  return ends.length === 1 ? write(ends[0], span[0]) : write(ends[0], span[0]) + ":" + write(ends[1], span[1]);
}

function shiftedSpan(first, last, start, count) {
  if (count > 0) return [first >= start ? first + count : first, last >= start ? last + count : last];
  const end = start - count - 1;
  if (first >= start && last <= end) return null;
  const after = (n) => (n > end ? n + count : n);
  return [first >= start && first <= end ? start : after(first), last >= start && last <= end ? start - 1 : after(last)];
}

function columnNumber(letters) {
  return [...letters.toUpperCase()].reduce((n, ch) => n * 26 + ch.charCodeAt(0) - 64, 0);
}

function columnLetters(n) {
  let letters = "";
  for (let rest = n; rest > 0; rest = Math.floor((rest - 1) / 26)) letters = JsString.fromCharCode(65 + ((rest - 1) % 26)) + letters;
  return letters;
}

// ------------------------------------------------------- R1C1 notation

// R2C3 is $C$2; R[-1]C is the cell above (A1 notation keeps it relative).
const R1C1_CELL = /(?<![\w.$])R(\[-?\d+\]|\d*)C(\[-?\d+\]|\d*)(?![\w(])/gi;

// Text in double quotes is left as it is.
function outsideTexts(formula, change) {
  return formula.split(/("(?:[^"]|"")*")/).map((part, i) => (i % 2 === 1 ? part : change(part))).join("");
}

function r1c1ToA1(formula, row, column) {
  const place = (part, here) => {
    if (part === "") return ["", here];
    if (part[0] === "[") return ["", here + Number(part.slice(1, -1))];
    return ["$", Number(part)];
  };
  return outsideTexts(formula, (text) => text.replace(R1C1_CELL, (_m, rowPart, columnPart) => {
    const [fixRow, r] = place(rowPart, row);
    const [fixColumn, c] = place(columnPart, column);
    return r < 1 || c < 1 ? "#REF!" : fixColumn + columnLetters(c) + fixRow + r;
  }));
}

function a1ToR1C1(formula, row, column) {
  const part = (fixed, n, here) => (fixed ? JsString(n) : n === here ? "" : "[" + (n - here) + "]");
  return mapReferences(formula, (sheet, area) => sheet + area.replace(CELL_IN_REFERENCE, (_m, fixColumn, letters, fixRow, digits) =>
    "R" + part(fixRow, Number(digits), row) + "C" + part(fixColumn, columnNumber(letters), column)));
}
