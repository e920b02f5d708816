"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const { table, error, RUNTIME } = require("./cases.js");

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
  ["vbObjectError", -2147221504],
]);

// Caught where VBA traps errors: JavaScript's own errors as VBA's nearest.
const caught = (statement) =>
  `(() => { try { ${statement}; } catch (e) { const error = VBA.Caught(e); return [Err.Number, error.number, Err.Description].join("|"); } })()`;

table("caught errors", [
  [caught("undefinedProcedure()"), "35|35|undefinedProcedure is not defined"],
  [caught("const order = new Collection(); order.Total()"), "438|438|order.Total is not a function"],
  [caught("const invoice = Nothing; invoice.Total"), "91|91|Cannot read properties of null (reading 'Total')"],
  [caught('CInt("x")'), "13|13|Type mismatch"],
  [caught('Err.Raise(1000, "Invoice", "No lines")'), "1000|1000|No lines"],
  [caught("const deep = () => deep(); deep()"), "28|28|Maximum call stack size exceeded"],
  [caught('throw "plain"'), "5|5|plain"],
  ['(() => { try { CInt("x"); } catch (e) { VBA.Caught(e); return Err.Source; } })()', "VBAProject"],
  ['(() => { try { undefinedProcedure(); } catch (e) { VBA.Caught(e); return Err.Source; } })()', "VBAProject"],
  ['(() => { try { Err.Raise(1000); } catch (e) { return Err.Source; } })()', "VBAProject"],
  ['(() => { try { CInt("x"); } catch (e) { Err.Clear(); VBA.Caught(e); return Err.Number; } })()', 13],
]);

describe("uncaught", () => {
  it("raises uncaught errors as VBA names them", () => {
    assert.throws(() => execFileSync(process.execPath, ["-r", RUNTIME, "-e", "Split(Null)"], { encoding: "utf8", stdio: "pipe" }),
      (e) => e.stderr.includes("Run-time error '94': Invalid use of Null"));
  });
});
