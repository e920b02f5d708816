// Workbook files: .xlsx files read into the workbook model and written
// back, through an .xlsx library (the npm package exceljs) and a formula
// library (@formulajs/formulajs) for the functions the formulas family
// lacks. In Node both are found with require; a page hands them over.
//   await VBA.OpenWorkbookFile(path)        the workbook, now active (and
//                 ThisWorkbook when it is the first one open)
//   await VBA.SaveWorkbookFile(workbook, path)   written to a temporary
//                 file beside path, then renamed over it
//   await VBA.OpenWorkbookBytes(bytes, name)   the same from the bytes of
//                 a file (a page's file picker)
//   await VBA.WorkbookBytes(workbook)       the .xlsx file's bytes
//   VBA.UseXlsxLibrary(ExcelJS, formulaFunctions)   the libraries a page
//                 bundles (their browser builds, loaded before this runtime,
//                 whose Array, String and Date they would otherwise meet
//                 as they load); formulaFunctions may be left out
//   Workbooks.Open(path) in a macro is synchronous: in Node it reads the
//   file in a child process and takes the workbook over from it.
// Cells keep their other formatting (borders, alignment …) from the file.

const libraries = { xlsx: null, formulasLoaded: false };

function UseXlsxLibrary(xlsx, formulaFunctions) {
  libraries.xlsx = xlsx;
  if (formulaFunctions) addFormulaFunctions(formulaFunctions);
}

// The runtime's Array, String and Date are VBA's; the libraries were
// written for JavaScript's, so they run with those put back. A macro runs
// before or after a library's work, never while it waits.
const JAVASCRIPT_GLOBALS = { Array: JsArray, String: JsString, Date: JsDate };

function withJavaScriptGlobals(work) {
  const saved = Object.keys(JAVASCRIPT_GLOBALS).map((name) => [name, Object.getOwnPropertyDescriptor(root, name)]);
  for (const [name, value] of Object.entries(JAVASCRIPT_GLOBALS)) {
    Object.defineProperty(root, name, { value, writable: true, configurable: true, enumerable: false });
  }
  const restore = () => saved.forEach(([name, descriptor]) => Object.defineProperty(root, name, descriptor));
  let outcome;
  try {
    outcome = work();
  } catch (e) {
    restore();
    throw e;
  }
  if (!(outcome instanceof Promise)) {
    restore();
    return outcome;
  }
  return outcome.finally(restore);
}

function nodeRequire() {
  return typeof require === "function" ? require : null;
}

function xlsxLibrary() {
  if (!libraries.xlsx) {
    if (!nodeRequire()) throw raised(new VbaError(429, "No .xlsx library: hand one over with VBA.UseXlsxLibrary"));
    try {
      libraries.xlsx = withJavaScriptGlobals(() => requireLibrary("exceljs"));
    } catch (e) {
      if (e.code !== "MODULE_NOT_FOUND") throw e;
      throw raised(new VbaError(429, "No .xlsx library: install the npm package exceljs where the script or the current folder finds it"));
    }
  }
  return libraries.xlsx;
}

// Beside the script, or else from the current folder (a script copied
// into a project that installed the package).
function requireLibrary(name) {
  const load = nodeRequire();
  try {
    return load(name);
  } catch (e) {
    if (e.code !== "MODULE_NOT_FOUND") throw e;
    return load("node:module").createRequire(root.process.cwd() + "/")(name);
  }
}

// The formula library's functions, STDEV.S as "STDEV.S"; loaded the first
// time a formula calls a function the formulas family lacks.
function addFormulaFunctions(functions) {
  libraries.formulasLoaded = true;
  for (const [name, f] of Object.entries(functions)) {
    if (typeof f === "function") extraFormulaFunctions[name] = libraryFunction(f);
    else if (f && typeof f === "object") {
      for (const [part, g] of Object.entries(f)) if (typeof g === "function") extraFormulaFunctions[name + "." + part] = libraryFunction(g);
    }
  }
}

function loadFormulaLibrary() {
  if (libraries.formulasLoaded) return;
  libraries.formulasLoaded = true;
  const load = nodeRequire();
  try {
    if (load) addFormulaFunctions(withJavaScriptGlobals(() => requireLibrary("@formulajs/formulajs")));
  } catch (e) {
    // Without the library those functions are unknown names (#NAME?).
  }
}

// The library knows JavaScript's dates and numbers, not VbaDate.
function libraryFunction(f) {
  const plain = (v) => (v instanceof VbaDate ? v.serial : JsArray.isArray(v) ? v.map(plain) : v instanceof CellError ? new Error(v.text) : v);
  return (...args) => {
    const value = withJavaScriptGlobals(() => f(...args.map(plain)));
    return value instanceof JsDate ? new VbaDate(serialFromJsDate(value)) : value;
  };
}

// ------------------------------------------------------------- reading

async function OpenWorkbookFile(path) {
  const file = await withJavaScriptGlobals(async () => {
    const read = new (xlsxLibrary().Workbook)();
    await read.xlsx.readFile(path);
    return read;
  });
  return adoptWorkbook((book) => readWorkbook(file, book), baseName(path), path);
}

async function OpenWorkbookBytes(bytes, name) {
  const file = await withJavaScriptGlobals(async () => {
    const read = new (xlsxLibrary().Workbook)();
    await read.xlsx.load(bytes);
    return read;
  });
  return adoptWorkbook((book) => readWorkbook(file, book), toText(name), "");
}

function baseName(path) {
  return path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);
}

function readWorkbook(file, book) {
  file.eachSheet((worksheet) => {
    const sheet = makeSheet(book, worksheet.name);
    book.sheets.push(sheet);
    worksheet.eachRow((row, r) => row.eachCell((xlsxCell, c) => readCell(sheet, r, c, xlsxCell)));
    for (const column of worksheet.columns || []) {
      if (column.width !== undefined) sheet.columnWidths.set(column.number, column.width);
    }
  });
  for (const { name, ranges } of file.definedNames.model) {
    if (ranges.length === 1) book.definedNames.push(makeName(name, ranges[0]));
  }
  const view = (file.views || [])[0];
  if (view && book.sheets[view.activeTab]) book.active = book.sheets[view.activeTab];
}

function readCell(sheet, r, c, xlsxCell) {
  const cell = sheet.cellToWrite(r, c);
  const v = xlsxCell.value;
  if (xlsxCell.formula) {
    cell.formula = "=" + xlsxCell.formula;
    cell.value = v && v.result !== undefined ? readValue(v.result) : undefined;
  } else {
    cell.value = readValue(v);
  }
  cell.style = readStyle(xlsxCell.style || {});
}

function readValue(v) {
  if (v === null || v === undefined) return undefined;
  if (v instanceof JsDate) return new VbaDate(v.getTime() / 86400000 + 25569);
  if (typeof v !== "object") return v;
  if (v.error) return CELL_ERRORS.get(v.error) || new CellError(v.error);
  if (v.richText) return v.richText.map((run) => run.text).join("");
  if (v.text !== undefined) return typeof v.text === "string" ? v.text : readValue(v.text);
  return undefined;
}

function readStyle(style) {
  const font = style.font || {};
  const read = {
    numberFormat: style.numFmt && style.numFmt !== "General" ? BUILT_IN_FORMAT_NAMES.get(style.numFmt) || style.numFmt : undefined,
    font: {
      Bold: font.bold || undefined,
      Italic: font.italic || undefined,
      Size: font.size,
      Name: font.name,
      Color: font.color && font.color.argb ? colorFromArgb(font.color.argb) : undefined,
      Underline: font.underline ? xlUnderlineStyleSingle : undefined,
      Strikethrough: font.strike || undefined,
    },
    alignment: readAlignment(style.alignment || {}),
    fill: style.fill && style.fill.pattern === "solid" && style.fill.fgColor && style.fill.fgColor.argb ? colorFromArgb(style.fill.fgColor.argb) : undefined,
    kept: JSON.parse(JSON.stringify(style)),
  };
  return read;
}

// Excel shows its built-in date format 14 as m/d/yyyy; the library calls
// it mm-dd-yy.
const BUILT_IN_FORMAT_NAMES = new Map([["mm-dd-yy", DATE_FORMAT]]);
const BUILT_IN_FORMATS = new Map([[DATE_FORMAT, "mm-dd-yy"]]);

// A font changed on a cell that had none starts from the workbook's
// standard font, as Excel writes it.
const STANDARD_FONT = { size: 11, color: { theme: 1 }, name: "Calibri", family: 2, scheme: "minor" };

// Excel's alignment constants and the file's words for them.
const ALIGNMENTS = new Map([[-4131, "left"], [-4108, "center"], [-4152, "right"], [5, "fill"], [-4130, "justify"],
  [7, "centerContinuous"], [-4160, "top"], [-4107, "bottom"]]);
const ALIGNMENT_WORDS = new Map([...ALIGNMENTS].map(([n, word]) => [word, n]));
ALIGNMENT_WORDS.set("middle", -4108);

function readAlignment(alignment) {
  const read = {};
  if (ALIGNMENT_WORDS.has(alignment.horizontal)) read.horizontal = ALIGNMENT_WORDS.get(alignment.horizontal);
  if (ALIGNMENT_WORDS.has(alignment.vertical)) read.vertical = ALIGNMENT_WORDS.get(alignment.vertical);
  if (alignment.wrapText) read.wrapText = true;
  return read;
}

function writtenAlignment(kept, alignment) {
  const written = { ...kept };
  const word = (n, vertical) => (vertical && n === -4108 ? "middle" : ALIGNMENTS.get(n));
  if (alignment.horizontal !== undefined) written.horizontal = word(alignment.horizontal, false);
  if (alignment.vertical !== undefined) written.vertical = word(alignment.vertical, true);
  if (alignment.wrapText !== undefined) written.wrapText = alignment.wrapText;
  for (const key of Object.keys(written)) if (written[key] === undefined || written[key] === false) delete written[key];
  return written;
}

// VBA's colours are &HBBGGRR; the file's are AARRGGBB.
function colorFromArgb(argb) {
  const rgb = parseInt(argb.slice(-6), 16);
  return ((rgb >> 16) & 0xff) + (rgb & 0xff00) + ((rgb & 0xff) << 16);
}

function argbFromColor(color) {
  const c = toLong(color);
  const rgb = ((c & 0xff) << 16) + (c & 0xff00) + ((c >> 16) & 0xff);
  return "FF" + rgb.toString(16).toUpperCase().padStart(6, "0");
}

// ------------------------------------------------------------- writing

async function SaveWorkbookFile(book, path) {
  const bytes = await WorkbookBytes(book);
  const fs = nodeRequire()("node:fs");
  const temporary = path + ".part-" + process.pid;
  try {
    fs.writeFileSync(temporary, bytes);
    fs.renameSync(temporary, path);
  } catch (e) {
    fs.rmSync(temporary, { force: true });
    throw e;
  }
}

// The cells' values are worked out first: formulas may call the formula
// library, which needs the globals of its own.
async function WorkbookBytes(book) {
  const sheets = book.sheets.map((sheet) => ({ sheet, values: new Map([...sheet.cells.keys()].map((key) => [key, sheet.valueAt(...keyPlace(key))])) }));
  return withJavaScriptGlobals(async () => {
    const file = new (xlsxLibrary().Workbook)();
    for (const { sheet, values } of sheets) writeSheet(file.addWorksheet(sheet.Name), sheet, values);
    for (const entry of book.definedNames) file.definedNames.add(entry.RefersTo.replace(/^=/, ""), entry.Name);
    file.views = [{ activeTab: Math.max(0, book.sheets.indexOf(book.active)) }];
    return new Uint8Array(await file.xlsx.writeBuffer());
  });
}

function writeSheet(worksheet, sheet, values) {
  for (const [column, width] of sheet.columnWidths) worksheet.getColumn(column).width = width;
  const keys = [...sheet.cells.keys()].sort((a, b) => a - b);
  for (const key of keys) {
    const [row, column] = keyPlace(key);
    const cell = sheet.cells.get(key);
    const xlsxCell = worksheet.getCell(row, column);
    xlsxCell.style = writtenStyle(cell.style);
    xlsxCell.value = cell.formula === undefined
      ? writtenValue(cell.value)
      : { formula: cell.formula.replace(/^=/, ""), result: writtenValue(values.get(key)) };
  }
}

function writtenValue(v) {
  if (v === undefined) return null;
  if (v instanceof VbaDate) return new JsDate(Math.round((v.serial - 25569) * 86400000));
  if (v instanceof CellError) return { error: v.text };
  return v;
}

// The style read from the file, with what the macro changed over it.
function writtenStyle(style) {
  const written = style.kept ? JSON.parse(JSON.stringify(style.kept)) : {};
  if (style.numberFormat) written.numFmt = BUILT_IN_FORMATS.get(style.numberFormat) || style.numberFormat;
  else delete written.numFmt;
  const f = style.font || {};
  const changed = Object.values(f).some((v) => v !== undefined);
  const font = { ...(written.font || (changed ? STANDARD_FONT : {})) };
  if (f.Bold !== undefined) font.bold = f.Bold;
  if (f.Italic !== undefined) font.italic = f.Italic;
  if (f.Underline !== undefined) font.underline = f.Underline !== xlUnderlineStyleNone && f.Underline !== 0;
  if (f.Strikethrough !== undefined) font.strike = f.Strikethrough;
  if (f.Size !== undefined) font.size = f.Size;
  if (f.Name !== undefined) font.name = f.Name;
  if (f.Color !== undefined) font.color = { argb: argbFromColor(f.Color) };
  if (Object.keys(font).length > 0) written.font = font;
  if (style.alignment) {
    const alignment = writtenAlignment(written.alignment, style.alignment);
    if (Object.keys(alignment).length > 0) written.alignment = alignment;
    else delete written.alignment;
  }
  if (style.fill !== undefined) written.fill = { type: "pattern", pattern: "solid", fgColor: { argb: argbFromColor(style.fill) } };
  else if (written.fill && written.fill.pattern === "solid") delete written.fill;
  return written;
}

// -------------------------------------------------- Workbooks.Open in Node

// A macro's Workbooks.Open cannot wait for the library, which reads files
// asynchronously: a child Node reads the file with this same runtime and
// hands the cells back as JSON.
function openWorkbookNow(path) {
  const open = application.books.find((b) => b.path === path);
  if (open) return activateWorkbook(open), open;
  const load = nodeRequire();
  const runtimeFile = typeof __filename === "string" ? __filename : null;
  if (!load || !runtimeFile) raise(1004);
  const script = `const vba = require(${JSON.stringify(runtimeFile)});
    vba.OpenWorkbookFile(${JSON.stringify(path)}).then((b) => process.stdout.write(vba.WorkbookSnapshot(b)),
      (e) => { process.stderr.write(String(e.message)); process.exit(1); });`;
  let snapshot;
  try {
    snapshot = load("node:child_process").execFileSync(process.execPath, ["-e", script], { encoding: "utf8", maxBuffer: 1 << 30 });
  } catch (e) {
    throw raised(new VbaError(1004, "Sorry, we couldn't find " + path + ". Is it possible it was moved, renamed or deleted?"));
  }
  return adoptWorkbook((book) => readSnapshot(JSON.parse(snapshot), book), baseName(path), path);
}

// Cells as JSON: dates and cell errors marked, since JSON has neither.
function WorkbookSnapshot(book) {
  const value = (v) => (v instanceof VbaDate ? { date: v.serial } : v instanceof CellError ? { error: v.text } : v);
  return JSON.stringify({
    sheets: book.sheets.map((sheet) => ({
      name: sheet.Name,
      widths: [...sheet.columnWidths],
      cells: [...sheet.cells].map(([key, cell]) => [key, value(cell.value), cell.formula, cell.style]),
    })),
    names: book.definedNames.map((n) => [n.Name, n.RefersTo]),
    active: book.sheets.indexOf(book.active),
  });
}

function readSnapshot(snapshot, book) {
  const value = (v) => (v && v.date !== undefined ? new VbaDate(v.date) : v && v.error ? CELL_ERRORS.get(v.error) || new CellError(v.error) : v === null ? undefined : v);
  for (const { name, widths, cells } of snapshot.sheets) {
    const sheet = makeSheet(book, name);
    sheet.columnWidths = new Map(widths);
    for (const [key, v, formula, style] of cells) sheet.cells.set(key, { value: value(v), formula: formula === null ? undefined : formula, style });
    book.sheets.push(sheet);
  }
  for (const [name, refersTo] of snapshot.names) book.definedNames.push(makeName(name, refersTo));
  book.active = book.sheets[snapshot.active] || null;
}

// Members of the VBA namespace only: what a bundle or a page calls.
const WORKBOOK_FILE_MEMBERS = { OpenWorkbookFile, OpenWorkbookBytes, SaveWorkbookFile, WorkbookBytes, UseXlsxLibrary, WorkbookSnapshot };
