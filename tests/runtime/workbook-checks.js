"use strict";
// Saved workbooks read back by the .xlsx library and compared cell by
// cell, and the sales workbook that the sales report macro works on.
const assert = require("node:assert/strict");
const ExcelJS = require("exceljs");

async function readBack(file) {
  const book = new ExcelJS.Workbook();
  await book.xlsx.readFile(file);
  return book;
}

// What one cell of a saved file holds, in the file's own terms.
function cellSeen(sheet, address) {
  const cell = sheet.getCell(address);
  const seen = { value: cell.value };
  if (cell.numFmt) seen.numFmt = cell.numFmt;
  const { bold, italic, size, color } = cell.font || {};
  if (bold) seen.bold = true;
  if (italic) seen.italic = true;
  if (size !== undefined && size !== 11) seen.size = size;
  if (color && color.argb) seen.color = color.argb;
  if (cell.font && cell.font.underline) seen.underline = true;
  if (cell.fill && cell.fill.pattern === "solid") seen.fill = cell.fill.fgColor.argb;
  if (cell.alignment && cell.alignment.horizontal) seen.horizontal = cell.alignment.horizontal;
  if (cell.alignment && cell.alignment.wrapText) seen.wrapText = true;
  return seen;
}

function assertCells(sheet, expected) {
  for (const [address, cell] of Object.entries(expected)) assert.deepEqual(cellSeen(sheet, address), cell, `${sheet.name}!${address}`);
}

// A sales sheet with two blank rows, a border, a formula with its saved
// value, a date, and a second sheet with a defined name.
async function makeSalesWorkbook(file) {
  const book = new ExcelJS.Workbook();
  const sales = book.addWorksheet("Sales");
  sales.addRows([
    ["Region", "Product", "Amount", "Date"],
    ["North", "Pens", 10.5, new Date(Date.UTC(2024, 0, 15))],
    [],
    ["South", "Ink", 25],
    ["North", "Paper", 4.5],
    [],
    ["East", "Pens", 40],
  ]);
  sales.getCell("D2").numFmt = "yyyy-mm-dd";
  sales.getCell("B1").border = { bottom: { style: "thin" } };
  sales.getCell("F1").value = { formula: "COUNTA(A:A)", result: 5 };
  sales.getCell("G1").value = { formula: "SUM(C2:C7)", result: 80 };
  const info = book.addWorksheet("Info");
  info.getCell("A1").value = "Prepared by";
  info.getCell("B1").value = "Finance";
  info.getCell("C1").value = { formula: "SOMEADDIN(B1)", result: "from the add-in" };
  book.definedNames.add("Info!$B$1", "Owner");
  await book.xlsx.writeFile(file);
}

// What the sales report macro made of that workbook, saved as file.
async function checkSalesReport(file) {
  const saved = await readBack(file);
  assert.deepEqual(saved.worksheets.map((s) => s.name), ["Sales", "Info", "Summary"]);
  const sales = saved.getWorksheet("Sales");
  const header = { bold: true, fill: "FFDDEBF7" };
  assertCells(sales, {
    A1: { value: "Region", ...header },
    C1: { value: "Amount", ...header },
    D1: { value: "Date" },
    A2: { value: "North" },
    C2: { value: 10.5, numFmt: "#,##0.00" },
    D2: { value: new Date(Date.UTC(2024, 0, 15)), numFmt: "yyyy-mm-dd" },
    A3: { value: "South" },
    C3: { value: 25, numFmt: "#,##0.00" },
    A5: { value: "East" },
    C5: { value: 40, numFmt: "#,##0.00" },
    A6: { value: "Total" },
    C6: { value: { formula: "SUM(C2:C5)", result: 80 } },
    A7: { value: null },
    F1: { value: { formula: "COUNTA(A:A)", result: 6 } },
    G1: { value: { formula: "SUM(C2:C5)", result: 80 } },
  });
  assert.deepEqual(sales.getCell("B1").border, { bottom: { style: "thin" } });
  assert.equal(sales.getColumn(1).width, 18);
  assertCells(saved.getWorksheet("Summary"), {
    A1: { value: "Largest" },
    B1: { value: 40 },
    B2: { value: 15, italic: true, color: "FFFF0000", size: 12 },
    A3: { value: new Date(Date.UTC(2024, 0, 16)), numFmt: "mm-dd-yy" },
  });
  // A function no engine here knows keeps the value Excel saved.
  assertCells(saved.getWorksheet("Info"), {
    B1: { value: "Finance" },
    C1: { value: { formula: "SOMEADDIN(B1)", result: "from the add-in" } },
  });
  assert.deepEqual(saved.definedNames.model, [{ name: "Owner", ranges: ["Info!$B$1"] }]);
}

module.exports = { readBack, assertCells, makeSalesWorkbook, checkSalesReport };
