"use strict";
// A project script of the bundle's shape, written by hand: the runtime,
// the modules' JavaScript, VBA.startProject with a source map from the
// script's lines to the VBA lines, and the same map inline at the end.
// The map is encoded here independently of the runtime's decoder.
const fs = require("node:fs");
const path = require("node:path");
const { RUNTIME } = require("./cases.js");

const BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

function vlq(n) {
  let value = n < 0 ? -n * 2 + 1 : n * 2;
  let text = "";
  do {
    let digit = value % 32;
    value = Math.floor(value / 32);
    if (value > 0) digit += 32;
    text += BASE64[digit];
  } while (value > 0);
  return text;
}

// Each module: { file, vba, lines: [[js, vbaLine]…] } where vbaLine (1-based)
// is the VBA line that JavaScript line comes from, or 0 for none.
function sourceMap(name, runtimeLineCount, modules, harnessLineCount) {
  const groups = new Array(runtimeLineCount).fill("");
  let source = 0;
  let line = 0;
  modules.forEach((module, index) => {
    for (const [, vbaLine] of module.lines) {
      if (!vbaLine) {
        groups.push("");
        continue;
      }
      groups.push(vlq(0) + vlq(index - source) + vlq(vbaLine - 1 - line) + vlq(0));
      source = index;
      line = vbaLine - 1;
    }
  });
  for (let i = 0; i < harnessLineCount; i++) groups.push("");
  return {
    version: 3,
    file: name,
    sources: modules.map((m) => m.file),
    sourcesContent: modules.map((m) => m.vba),
    mappings: groups.join(";"),
  };
}

// The script's text; macros maps a macro's name to the function it calls.
function bundleText(name, modules, macros) {
  const runtime = fs.readFileSync(RUNTIME, "utf8").replace(/\n?$/, "\n");
  const runtimeLineCount = runtime.split("\n").length - 1;
  const calls = Object.entries(macros).map(([macro, f]) => `${JSON.stringify(macro)}: function () { return ${f}(); }`);
  const harness = [`VBA.startProject({ macros: { ${calls.join(", ")} }, sourceMap: MAP });`];
  const map = sourceMap(name, runtimeLineCount, modules, harness.length);
  const code = modules.flatMap((m) => m.lines.map(([js]) => js));
  const start = harness[0].replace("MAP", JSON.stringify(map));
  const inline = Buffer.from(JSON.stringify(map)).toString("base64");
  return `${runtime}${code.join("\n")}\n${start}\n//# sourceMappingURL=data:application/json;charset=utf-8;base64,${inline}\n`;
}

function writeBundle(folder, name, modules, macros) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, bundleText(name, modules, macros));
  return file;
}

// Two modules: Main.bas prints, asks and fails in several ways; Sheets.bas
// (its code below Main.bas's, its failing line past 16 so that the map
// needs numbers of two digits and steps back to the first file) works on
// the workbook.
const MAIN_BAS = {
  file: "Main.bas",
  vba: `Sub Main()
    Debug.Print "Hello", 42
    Debug.Print "<!-- </script> -->"
    MsgBox "Done"
End Sub

Sub Fails()
    Debug.Print "before"
    Debug.Print Mid("abc", 0)
End Sub

Sub Ask()
    Debug.Print "Hi " & InputBox("Name?", , "nobody") & " and " & InputBox("Other?")
End Sub

Sub UsesScreen()
    ScreenUpdating = False
End Sub

Sub Broken()
    Debug.Print Nothing.Name
End Sub
`,
  lines: [
    ["function Main() {", 1],
    ['  Debug.Print("Hello", 42);', 2],
    ['  Debug.Print("<!-- </script> -->");', 3],
    ['  MsgBox("Done");', 4],
    ["}", 5],
    ["function Fails() {", 7],
    ['  Debug.Print("before");', 8],
    ['  Debug.Print(Mid("abc", 0));', 9],
    ["}", 10],
    ["function Ask() {", 12],
    ['  Debug.Print("Hi " + InputBox("Name?", undefined, "nobody") + " and " + InputBox("Other?"));', 13],
    ["}", 14],
    ["function UsesScreen() {", 16],
    ["  ScreenUpdating = false;", 17],
    ["}", 18],
    ["function Broken() {", 20],
    ["  Debug.Print(null.Name);", 21],
    ["}", 22],
    ['Object.defineProperty(globalThis, "ScreenUpdating", { get() { VBA.NotDefined("ScreenUpdating"); }, set() { VBA.NotDefined("ScreenUpdating"); }, configurable: true });', 0],
  ],
};

const SHEETS_BAS = {
  file: "Sheets.bas",
  vba: `${"' Report on the Data sheet\n".repeat(16)}Sub Report()
    Worksheets("Data").Range("C1").Value = "Total"
    Worksheets("Data").Range("C2").Formula = "=A2*B2"
    Worksheets.Add(After:=Worksheets("Data")).Name = "Notes"
    Range("A1").Value = "Checked"
    Range("A1").Font.Bold = True
End Sub

Sub MissingSheet()
    Worksheets("Nowhere").Range("A1").Value = 1
End Sub
`,
  lines: [
    ["function Report() {", 17],
    ['  Worksheets("Data").Range("C1").Value = "Total";', 18],
    ['  Worksheets("Data").Range("C2").Formula = "=A2*B2";', 19],
    ['  Worksheets.Add("After :=", Worksheets("Data")).Name = "Notes";', 20],
    ['  Range("A1").Value = "Checked";', 21],
    ["  Range(\"A1\").Font.Bold = true;", 22],
    ["}", 23],
    ["function MissingSheet() {", 25],
    ['  Worksheets("Nowhere").Range("A1").Value = 1;', 26],
    ["}", 27],
    ['function Unconverted() { VBA.ConversionFailed("Odd.bas:3: error: Expected: end of statement"); }', 0],
  ],
};

// What Main prints.
const MAIN_OUTPUT = "Hello".padEnd(14) + " 42 \n<!-- </script> -->\nDone\n";

const MACROS = {
  Main: "Main", Fails: "Fails", Ask: "Ask", UsesScreen: "UsesScreen", Broken: "Broken",
  Report: "Report", MissingSheet: "MissingSheet", Unconverted: "Unconverted",
};

function writeProject(folder, name = "project.js") {
  return writeBundle(folder, name, [MAIN_BAS, SHEETS_BAS], MACROS);
}

module.exports = { writeBundle, bundleText, writeProject, vlq, MACROS, MAIN_OUTPUT };
