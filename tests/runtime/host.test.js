"use strict";
// A project script run by Node (node project.js [MACRO] [--workbook F]
// [--save F]) and loaded by another script; stack lines back to VBA lines
// through the source map.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const ExcelJS = require("exceljs");
const { vba, RUNTIME } = require("./cases.js");
const { writeProject, vlq, MAIN_OUTPUT } = require("./bundle-fixture.js");

let folder;
let script;
before(() => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-host-"));
  script = writeProject(folder);
});
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// The .xlsx library as a project that installed it finds it.
const env = { ...process.env, NODE_PATH: path.resolve(__dirname, "../../node_modules") };

function node(args, input = "", options = []) {
  const run = spawnSync(process.execPath, [...options, script, ...args], { input, env, encoding: "utf8", timeout: 60000 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

describe("a project run by Node", () => {
  it("lists its macros without an argument", () => {
    assert.deepEqual(node([]), {
      status: 0,
      stdout: "Main\nFails\nAsk\nUsesScreen\nBroken\nReport\nMissingSheet\nUnconverted\n",
      stderr: "",
    });
  });

  it("runs one: Debug.Print and MsgBox on standard output", () => {
    assert.deepEqual(node(["Main"]), { status: 0, stdout: MAIN_OUTPUT, stderr: "" });
  });

  const failures = [
    ["Fails", "before\n", "Run-time error '5': Invalid procedure call or argument\n    at Main.bas:9\n"],
    ["UsesScreen", "", "Run-time error '35': 'ScreenUpdating' is not defined in the project or the runtime\n    at Main.bas:17\n"],
    ["Broken", "", "Run-time error '91': Cannot read properties of null (reading 'Name')\n    at Main.bas:21\n"],
    // Past the sixteenth line of the second file, after the first's lines.
    ["MissingSheet", "", "Run-time error '9': Subscript out of range\n    at Sheets.bas:26\n"],
    // A stub of a module that did not convert: its error, and no VBA line.
    ["Unconverted", "", "Run-time error '35': Odd.bas:3: error: Expected: end of statement\n"],
  ];
  for (const [macro, stdout, stderr] of failures) {
    it(`stops ${macro} with VBA's error and the VBA line, exit 1`, () => {
      assert.deepEqual(node([macro]), { status: 1, stdout, stderr });
    });
  }

  it("finds the VBA line also when Node maps the stack itself", () => {
    assert.deepEqual(node(["Fails"], "", ["--enable-source-maps"]), {
      status: 1,
      stdout: "before\n",
      stderr: "Run-time error '5': Invalid procedure call or argument\n    at Main.bas:9\n",
    });
  });

  it("reads each InputBox's answer as a line of standard input", () => {
    const cases = [
      ["Ann\nBob\n", "Name?\nOther?\nHi Ann and Bob\n"],
      ["Ann\r\n\r\n", "Name?\nOther?\nHi Ann and \n"],
      // An empty line takes the default answer; the end of the input is Cancel.
      ["\n", "Name?\nOther?\nHi nobody and \n"],
      ["", "Name?\nOther?\nHi  and \n"],
    ];
    for (const [input, stdout] of cases) assert.deepEqual(node(["Ask"], input), { status: 0, stdout, stderr: "" }, JSON.stringify(input));
  });

  it("refuses an unknown macro and bad arguments, exit 2", () => {
    const cases = [
      [["Nope"], "There is no macro 'Nope' in the project; its macros are: Main, Fails, Ask, UsesScreen, Broken, Report, MissingSheet, Unconverted\n"],
      [["Main", "--workbook"], "--workbook needs a file name\n"],
      [["Main", "--fast"], "Unknown option --fast; the options are --workbook FILE.xlsx and --save FILE.xlsx\n"],
      [["Main", "Fails"], "One macro at a time: Main and Fails were given\n"],
      [["--save", "out.xlsx"], "Name the macro to run with the workbook\n"],
    ];
    for (const [args, stderr] of cases) assert.deepEqual(node(args), { status: 2, stdout: "", stderr }, args.join(" "));
  });
});

describe("a project run by Node on a workbook file", () => {
  let input;
  let inputBytes;
  before(async () => {
    input = path.join(folder, "in.xlsx");
    const book = new ExcelJS.Workbook();
    const data = book.addWorksheet("Data");
    data.addRows([["Price", "Count"], [2.5, 4]]);
    await book.xlsx.writeFile(input);
    inputBytes = fs.readFileSync(input);
  });

  async function cells(file) {
    const book = new ExcelJS.Workbook();
    await book.xlsx.readFile(file);
    const data = book.getWorksheet("Data");
    const notes = book.getWorksheet("Notes");
    return {
      sheets: book.worksheets.map((s) => s.name),
      C1: data.getCell("C1").value,
      C2: data.getCell("C2").value,
      notesA1: notes.getCell("A1").value,
      notesA1Bold: Boolean(notes.getCell("A1").font && notes.getCell("A1").font.bold),
    };
  }
  const changed = {
    sheets: ["Data", "Notes"],
    C1: "Total",
    C2: { formula: "A2*B2", result: 10 },
    notesA1: "Checked",
    notesA1Bold: true,
  };

  it("opens it, runs the macro and saves another file, the input untouched", async () => {
    const output = path.join(folder, "out.xlsx");
    assert.deepEqual(node(["Report", "--workbook", input, "--save", output]), { status: 0, stdout: "", stderr: "" });
    assert.deepEqual(await cells(output), changed);
    assert.deepEqual(fs.readFileSync(input), inputBytes);
    assert.deepEqual(fs.readdirSync(folder).filter((f) => f.endsWith(".xlsx")).sort(), ["in.xlsx", "out.xlsx"]);
  });

  it("says that the changes were discarded without --save", () => {
    assert.deepEqual(node(["Report", "--workbook", input]), {
      status: 0,
      stdout: "",
      stderr: `The changes to ${input} were discarded (--save FILE.xlsx keeps them)\n`,
    });
    assert.deepEqual(fs.readFileSync(input), inputBytes);
  });

  it("saves over the input when given its path, and nothing when the macro fails", async () => {
    const copy = path.join(folder, "copy.xlsx");
    fs.copyFileSync(input, copy);
    const failed = node(["MissingSheet", "--workbook", copy, "--save", copy]);
    assert.equal(failed.status, 1);
    assert.deepEqual(fs.readFileSync(copy), inputBytes);
    assert.deepEqual(node(["Report", "--workbook", copy, "--save", copy]), { status: 0, stdout: "", stderr: "" });
    assert.deepEqual(await cells(copy), changed);
  });

  it("saves the workbook a macro made when none was opened", async () => {
    const made = path.join(folder, "made.xlsx");
    assert.deepEqual(writeMaker(made), { status: 0, stdout: "", stderr: "" });
    const book = new ExcelJS.Workbook();
    await book.xlsx.readFile(made);
    assert.equal(book.worksheets[0].getCell("B2").value, 7);
  });
});

// A project whose one macro fills a new workbook.
function writeMaker(file) {
  const maker = path.join(folder, "maker.js");
  fs.writeFileSync(maker, `${fs.readFileSync(RUNTIME, "utf8")}
function Make() { Range("B2").Value = 7; }
VBA.startProject({ macros: { Make: function () { return Make(); } } });
`);
  const run = spawnSync(process.execPath, [maker, "Make", "--save", file], { env, encoding: "utf8", timeout: 60000 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

describe("a project loaded by another script", () => {
  it("records its macros and runs none", () => {
    const code = `const vba = require(${JSON.stringify(script)}); console.log(vba.projectMacros().join());`;
    const run = spawnSync(process.execPath, ["-e", code, "Main"], { encoding: "utf8", timeout: 60000 });
    assert.equal(run.stdout, "Main,Fails,Ask,UsesScreen,Broken,Report,MissingSheet,Unconverted\n");
  });

  it("runs a macro, and a failure rejects with VBA's error and line", () => {
    const code = `const vba = require(${JSON.stringify(script)});
      vba.UseInteraction({ print: (line) => console.log("> " + line) });
      vba.runMacro("Main")
        .then(() => vba.runMacro("Fails"))
        .catch((e) => console.log(e.number, e.description, JSON.stringify(e.vbaPlace)))
        .then(() => vba.runMacro("Nope"))
        .catch((e) => console.log(e.number, e.description));`;
    const run = spawnSync(process.execPath, ["-e", code], { encoding: "utf8", timeout: 60000 });
    assert.equal(run.stdout, MAIN_OUTPUT.replace(/^(?=.)/gm, "> ") + "> before\n" +
      '5 Invalid procedure call or argument {"file":"Main.bas","line":9}\n' +
      "35 There is no macro 'Nope' in the project\n");
  });
});

describe("the source map's numbers", () => {
  // A stack line of the runtime's own file, read through a map made here.
  async function placeOf(mappings, line) {
    vba.startProject({ macros: { Fail() {
      const e = new Error("x");
      e.stack = `Error\n    at Fail (${RUNTIME}:${line}:7)`;
      throw e;
    } }, sourceMap: { version: 3, sources: ["A.bas", "B.bas"], mappings } });
    const error = await vba.runMacro("Fail").then(() => null, (e) => e);
    return error.vbaPlace;
  }
  const cases = [
    ["AAAA", 1, { file: "A.bas", line: 1 }],
    [";AACA", 2, { file: "A.bas", line: 2 }],
    // gB is 16 in two digits; D is -1; C moves to the second file.
    [";AAgBA;ACDA", 3, { file: "B.bas", line: 16 }],
    [";AAgBA;ACDA", 2, { file: "A.bas", line: 17 }],
    // Later segments of a line still move the counts; the line's first wins.
    ["AAEA,EAEA;AACA", 2, { file: "A.bas", line: 6 }],
    ["AAEA,EAEA;AACA", 1, { file: "A.bas", line: 3 }],
    // A segment of one number maps nothing; so does an empty line.
    ["A;;AAeA", 2, null],
    ["A;;AAeA", 3, { file: "A.bas", line: 16 }],
    [vlq(0) + vlq(1) + vlq(999) + vlq(0), 1, { file: "B.bas", line: 1000 }],
  ];
  for (const [mappings, line, place] of cases) {
    it(`${mappings} at line ${line}`, async () => assert.deepEqual(await placeOf(mappings, line), place));
  }
  it("the test's encoder spells numbers as the examples do", () => {
    assert.deepEqual([0, 1, -1, 2, 15, 16, -16, 999].map(vlq), ["A", "C", "D", "E", "e", "gB", "hB", "u+B"]);
  });
});
