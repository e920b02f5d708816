"use strict";
// The joined file as pages and Node load it: a classic script (twice),
// require, import and import by name.
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const vm = require("node:vm");
const { vba, browserPage, RUNTIME } = require("./cases.js");

describe("loading", () => {
  it("defines the names for a classic script and keeps JavaScript's constructors", () => {
    const page = browserPage({});
    const check = '[Mid("abc", 2), String(3, "x"), String(7), new Array(2).length, Array(2).length, Array.isArray([]), typeof new Date().getTime()].join()';
    assert.equal(vm.runInContext(check, page), "bc,xxx,7,2,1,true,number");
  });
  it("gives the page one namespace, VBA, whose members only it holds", () => {
    const page = browserPage({});
    assert.equal(vm.runInContext("[VBA.Mod(-7, 3), VBA.Left('abc', 1), typeof Mod, typeof Dim].join()", page), "-1,a,undefined,undefined");
  });
  it("gives a page the workbook model, and files once the page hands over the library", async () => {
    const page = browserPage({});
    assert.equal(vm.runInContext('Range("A1").Value = 2; Range("A2").Formula = "=A1*3"; Range("A2").Value + ActiveWorkbook.Name', page), "6Book1");
    await assert.rejects(vm.runInContext("VBA.WorkbookBytes(ThisWorkbook)", page), (e) => e.number === 429);
  });
  it("reads and writes workbooks in a page that loads the library's browser build first", async () => {
    const page = vm.createContext({ console, document: {}, setTimeout, clearTimeout, setImmediate, TextEncoder, TextDecoder });
    page.window = page.self = page;
    vm.runInContext(fs.readFileSync(require.resolve("exceljs/dist/exceljs.min.js"), "utf8"), page);
    vm.runInContext(fs.readFileSync(RUNTIME, "utf8"), page);
    page.bytes = await vm.runInContext(`Range("A1").Value = 2; Range("A2").Formula = "=A1*3";
      VBA.UseXlsxLibrary(ExcelJS); VBA.WorkbookBytes(ThisWorkbook)`, page);
    vm.runInContext("VBA.CloseWorkbooks()", page);
    await vm.runInContext('VBA.OpenWorkbookBytes(bytes, "picked.xlsx")', page);
    assert.equal(vm.runInContext('Range("A2").Formula + " " + Range("A2").Value + " " + ThisWorkbook.Name', page), "=A1*3 6 picked.xlsx");
  });
  it("can be loaded twice", () => {
    const page = browserPage({});
    vm.runInContext(fs.readFileSync(RUNTIME, "utf8"), page);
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
});
