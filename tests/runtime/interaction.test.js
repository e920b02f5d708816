"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");
const { table, error, vba } = require("./cases.js");

const RUNTIME = path.resolve(__dirname, "../../runtime/pelmora-runtime.js");
const SOURCE = fs.readFileSync(RUNTIME, "utf8");

// Standard output of a Node process that preloads the runtime.
function run(code) {
  return execFileSync(process.execPath, ["-r", RUNTIME, "-e", code], { encoding: "utf8" });
}

// A classic-script load into a fresh global, as a browser page does.
function browserPage(dialogs) {
  const context = vm.createContext({ console, document: {}, ...dialogs });
  vm.runInContext(SOURCE, context);
  return context;
}

table("errors", [
  ["Err.Raise(5)", error(5)],
  ["(() => { try { Err.Raise(9); } catch (e) { return e.description; } })()", "Subscript out of range"],
  ["(() => { try { Err.Raise(1001); } catch (e) { return e.description; } })()", "Application-defined or object-defined error"],
  ['(() => { try { Err.Raise(1000, "Invoice", "No lines"); } catch (e) { return [Err.Number, Err.Source, Err.Description].join(); } })()', "1000,Invoice,No lines"],
  ["(() => { try { Err.Raise(5); } catch (e) { Err.Clear(); return Err.Number + Err.Description; } })()", "0"],
  ['(() => { try { Err.Raise(vbObjectError + 513, "Invoice", "No lines"); } catch (e) { return [Err.Number - vbObjectError, Err.Description].join(); } })()', "513,No lines"],
  ['(() => { try { Mid("a", 0); } catch (e) { return e.name + ": " + e.message; } })()', "Run-time error '5': Invalid procedure call or argument"],
  ['(() => { try { CInt(40000); } catch (e) { return e.number + " " + Err.Description; } })()', "6 Overflow"],
  ['(() => { try { CInt("x"); } catch (e) { return e.number + " " + Err.Description; } })()', "13 Type mismatch"],
  ["(() => { try { Array(1)(5); } catch (e) { return e.number + \" \" + Err.Description; } })()", "9 Subscript out of range"],
  ['(() => { try { CreateObject("Word.Application"); } catch (e) { return e.message; } })()', "ActiveX component can't create object"],
  ["new Error('x') instanceof Error", true],
]);

describe("Debug.Print", () => {
  const cases = [
    ['Debug.Print("Hello")', "Hello\n"],
    // A comma moves to the next print zone of 14 columns.
    ['Debug.Print("a", "b")', "a".padEnd(14) + "b\n"],
    ['Debug.Print("Name", "Total", "Done")', "Name".padEnd(14) + "Total".padEnd(14) + "Done\n"],
    ["Debug.Print(1, -2)", " 1 ".padEnd(14) + "-2 \n"],
    ["Debug.Print(True, Null, Empty, 1.5)", "True".padEnd(14) + "Null".padEnd(14) + "".padEnd(14) + " 1.5 \n"],
    ["Debug.Print(DateSerial(2020, 1, 2))", "1/2/2020\n"],
    ["Debug.Print()", "\n"],
    ['Debug.Print("x"); Debug.Print("y")', "x\ny\n"],
    ["Debug.Print(new Collection().Count)", " 0 \n"],
  ];
  for (const [code, output] of cases) it(code, () => assert.equal(run(code), output));
});

describe("dialogs without a browser", () => {
  const cases = [
    ['Debug.Print(MsgBox("Done", vbInformation, "Report"))', "Done\n 1 \n"],
    ['Debug.Print(MsgBox("Sure?", vbYesNo + vbQuestion) == vbYes)', "Sure?\nTrue\n"],
    ['Debug.Print(MsgBox("Sure?", vbYesNo + vbDefaultButton2) == vbNo)', "Sure?\nTrue\n"],
    ['Debug.Print(MsgBox("Retry?", vbAbortRetryIgnore + vbDefaultButton3) == vbIgnore)', "Retry?\nTrue\n"],
    ['Debug.Print(InputBox("Name?", "Who", "Bob"))', "Name?\nBob\n"],
    ['Debug.Print(InputBox("Name?") == "")', "Name?\nTrue\n"],
  ];
  for (const [code, output] of cases) it(code, () => assert.equal(run(code), output));
});

describe("dialogs in a browser", () => {
  const page = (answer) =>
    browserPage({ alert: () => {}, confirm: () => answer, prompt: (_text, value) => (answer ? value + "!" : null) });
  const cases = [
    [true, 'MsgBox("Done")', 1],
    [true, 'MsgBox("Sure?", vbYesNo)', 6],
    [false, 'MsgBox("Sure?", vbYesNo)', 7],
    [false, 'MsgBox("Save?", vbYesNoCancel)', 2],
    [true, 'MsgBox("Go on?", vbOKCancel)', 1],
    [true, 'InputBox("Name?", "Who", "Bob")', "Bob!"],
    [false, 'InputBox("Name?", "Who", "Bob")', ""],
  ];
  for (const [answer, code, result] of cases) {
    it(`${code} answered ${answer ? "OK" : "Cancel"}`, () => assert.equal(vm.runInContext(code, page(answer)), result));
  }
});

describe("loading", () => {
  it("defines the names for a classic script and keeps JavaScript's constructors", () => {
    const page = browserPage({});
    const check = '[Mid("abc", 2), String(3, "x"), String(7), new Array(2).length, Array(2).length, Array.isArray([]), typeof new Date().getTime()].join()';
    assert.equal(vm.runInContext(check, page), "bc,xxx,7,2,1,true,number");
  });
  it("can be loaded twice", () => {
    const page = browserPage({});
    vm.runInContext(SOURCE, page);
    assert.equal(vm.runInContext('[new Array(2).length, String(2, "-"), Array.isArray(new Array(1)), Year(Date) > 2000].join()', page), "2,--,true,true");
  });
  it("exports the names to require", () => {
    assert.equal(vba.Mid("abc", 2, 1), "b");
    assert.equal(vba.Len(vba.vbCrLf), 2);
    assert.equal(typeof vba.Now, "function");
  });
  it("exports the names to import", () => {
    const code = `import vba from ${JSON.stringify(RUNTIME)}; console.log(vba.UCase("x"), typeof Left, vba.Debug === Debug);`;
    const output = execFileSync(process.execPath, ["--input-type=module", "-e", code], { encoding: "utf8" });
    assert.equal(output, "X function true\n");
  });
  it("exports each name to import by name", () => {
    const from = JSON.stringify(RUNTIME);
    const code = `import { Mid, CInt, Left$, vbCrLf } from ${from}; import * as names from ${from};
      console.log(Mid("Mid Function Demo", 1, 3), CInt(2.5), Left$("abc", 2), vbCrLf.length);
      console.log(JSON.stringify(Object.keys(names).filter((n) => n !== "default").sort()));`;
    const [first, exported] = execFileSync(process.execPath, ["--input-type=module", "-e", code], { encoding: "utf8" }).split("\n");
    assert.equal(first, "Mid 2 ab 2");
    // Not the names read anew at each use: a name imported keeps its value.
    const constant = Object.entries(Object.getOwnPropertyDescriptors(vba)).filter(([, d]) => !d.get);
    assert.deepEqual(JSON.parse(exported), constant.map(([name]) => name).sort());
  });
  it("starts Rnd where VBA starts it", () => {
    assert.equal(run("Debug.Print(Format(Rnd, \"0.0000000\"), Format(Rnd(), \"0.000000\"), Format(Rnd(1), \"0.0000000\"))"),
      "0.7055475     0.533424      0.5795186\n");
  });
  it("raises uncaught errors as VBA names them", () => {
    assert.throws(() => execFileSync(process.execPath, ["-r", RUNTIME, "-e", "Split(Null)"], { encoding: "utf8", stdio: "pipe" }),
      (e) => e.stderr.includes("Run-time error '94': Invalid use of Null"));
  });
});
