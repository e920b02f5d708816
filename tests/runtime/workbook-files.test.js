"use strict";
// Workbooks as .xlsx files: what the model saves, read back cell by cell
// by the .xlsx library itself; a workbook file made here, opened, changed
// by a converted macro and saved as another file, also as a bundle run
// with --workbook and --save; Workbooks.Open.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
// The .xlsx library loads before the runtime replaces Array, String and Date.
const { readBack, assertCells, makeSalesWorkbook, checkSalesReport } = require("./workbook-checks.js");
const { vba, RUNTIME } = require("./cases.js");

const CONVERTER = process.env.PELMORA_EXE || path.resolve(__dirname, "../../build/pelmora");

describe("a workbook saved by the model", () => {
  let folder;
  before(() => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-workbook-"));
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  it("holds the values, formulas and formats, as the library reads them", async () => {
    vba.CloseWorkbooks();
    (0, eval)(`ActiveSheet.Name = "Report";
      Range("A1:C1").Value = Array("Item", "Price", "When");
      Range("A1:C1").Font.Bold = True;
      Range("A2:B3").Value = [["Tea", 2.5], ["Cake", 4]];
      Range("C2").Value = DateSerial(2024, 3, 5);
      Range("B4").Formula = "=SUM(B2:B3)";
      Range("B2:B4").NumberFormat = "0.00";
      Range("A4").Value = "Total";
      Range("A4").Font.Italic = True;
      Range("A4").Font.Color = RGB(255, 0, 0);
      Range("A4").Font.Size = 14;
      Range("A1").Interior.Color = RGB(255, 255, 0);
      Range("A5").Value = True;
      Range("C1").HorizontalAlignment = xlCenter;
      Range("C1").WrapText = True;
      Range("A2").Font.Underline = xlUnderlineStyleSingle;
      Columns("A").ColumnWidth = 20;
      Worksheets.Add("After :=", ActiveSheet).Name = "Notes";
      Range("A1").Formula = "=Report!B4*2";
      ThisWorkbook.Names.Add("Total", Worksheets("Report").Range("B4"));`);
    const file = path.join(folder, "model.xlsx");
    await vba.SaveWorkbookFile(vba.ThisWorkbook, file);

    const saved = await readBack(file);
    assert.deepEqual(saved.worksheets.map((s) => s.name), ["Report", "Notes"]);
    const report = saved.getWorksheet("Report");
    assertCells(report, {
      A1: { value: "Item", bold: true, fill: "FFFFFF00" },
      C1: { value: "When", bold: true, horizontal: "center", wrapText: true },
      A2: { value: "Tea", underline: true },
      B2: { value: 2.5, numFmt: "0.00" },
      C2: { value: new Date(Date.UTC(2024, 2, 5)), numFmt: "mm-dd-yy" },
      B4: { value: { formula: "SUM(B2:B3)", result: 6.5 }, numFmt: "0.00" },
      A4: { value: "Total", italic: true, size: 14, color: "FFFF0000" },
      A5: { value: true },
      A6: { value: null },
    });
    assert.equal(report.getColumn(1).width, 20);
    assert.equal(report.getColumn(2).width, undefined);
    assertCells(saved.getWorksheet("Notes"), { A1: { value: { formula: "Report!B4*2", result: 13 } } });
    assert.deepEqual(saved.definedNames.model, [{ name: "Total", ranges: ["Report!$B$4"] }]);
    assert.deepEqual(fs.readdirSync(folder), ["model.xlsx"]);
  });

  it("opens again with the same cells, and Workbooks.Open opens it in a macro", async () => {
    vba.CloseWorkbooks();
    const file = path.join(folder, "model.xlsx");
    const book = await vba.OpenWorkbookFile(file);
    assert.equal(book.Name, "model.xlsx");
    assert.equal(vba.ThisWorkbook.Name, "model.xlsx");
    const report = book.Worksheets("Report");
    assert.equal(report.Range("B4").Formula, "=SUM(B2:B3)");
    assert.equal(report.Range("B4").Text, "6.50");
    assert.equal(report.Range("C2").Text, "3/5/2024");
    assert.equal(report.Range("A4").Font.Color, 255);
    assert.equal(report.Range("A1").Interior.Color, 65535);
    assert.equal(vba.WorksheetFunction.Sum(report.Range("Total")), 6.5);

    vba.CloseWorkbooks();
    const opened = (0, eval)(`Workbooks.Open(${JSON.stringify(file)})`);
    assert.equal(opened.Worksheets("Notes").Range("A1").Value, 13);
    assert.equal(vba.ActiveWorkbook.Name, "model.xlsx");
    assert.throws(() => (0, eval)(`Workbooks.Open(${JSON.stringify(path.join(folder, "missing.xlsx"))})`), (e) => e.number === 1004);
  });

  it("is never left half written", async () => {
    vba.CloseWorkbooks();
    await assert.rejects(vba.SaveWorkbookFile(vba.ThisWorkbook, path.join(folder, "no such folder", "x.xlsx")));
    assert.deepEqual(fs.readdirSync(folder).sort(), ["model.xlsx"]);
  });
});

describe("a converted macro on a workbook file", () => {
  let folder;
  before(() => {
    assert.ok(fs.existsSync(CONVERTER), `no converter at ${CONVERTER}: build it, or set PELMORA_EXE`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-sales-"));
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  it("opens it, runs, and saves the result as another file", async () => {
    const input = path.join(folder, "sales.xlsx");
    const output = path.join(folder, "report.xlsx");
    await makeSalesWorkbook(input);
    const inputBytes = fs.readFileSync(input);

    const macro = execFileSync(CONVERTER, [path.join(__dirname, "workbooks", "sales_report.vba")], { encoding: "utf8" });
    const script = path.join(folder, "run.js");
    fs.writeFileSync(script, `${macro}
(async () => {
  await VBA.OpenWorkbookFile(${JSON.stringify(input)});
  SalesReport();
  await VBA.SaveWorkbookFile(ThisWorkbook, ${JSON.stringify(output)});
})().catch((e) => { console.error(e); process.exit(1); });
`);
    const printed = execFileSync(process.execPath, ["-r", RUNTIME, script], { encoding: "utf8" });
    assert.equal(printed, "Rows: 4\n");
    assert.deepEqual(fs.readFileSync(input), inputBytes);

    await checkSalesReport(output);
  });

  it("runs bundled: node bundle.js SalesReport --workbook in.xlsx --save out.xlsx", async () => {
    const input = path.join(folder, "bundled-sales.xlsx");
    const output = path.join(folder, "bundled-report.xlsx");
    await makeSalesWorkbook(input);
    const inputBytes = fs.readFileSync(input);
    const bundle = path.join(folder, "sales.js");
    execFileSync(CONVERTER, ["--bundle", bundle, path.join(__dirname, "workbooks", "sales_report.vba")], { stdio: "pipe" });
    // The .xlsx library as a project that installed it finds it.
    const env = { ...process.env, NODE_PATH: path.resolve(__dirname, "../../node_modules") };
    const run = spawnSync(process.execPath, [bundle, "SalesReport", "--workbook", input, "--save", output], { env, encoding: "utf8", timeout: 60000 });
    assert.deepEqual({ status: run.status, stdout: run.stdout, stderr: run.stderr }, { status: 0, stdout: "Rows: 4\n", stderr: "" });
    assert.deepEqual(fs.readFileSync(input), inputBytes);
    await checkSalesReport(output);
  });
});
