"use strict";
// VBA expressions with the results VBA gives, converted with --exact and
// run with the runtime. Each row becomes a Function of one module: its
// statements (declarations, assignments) and `Row = expression`; the result
// is compared as VBA writes it (CStr), or as the run-time error it raises.
// This is where the operator rules of exact mode live.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const { RUNTIME } = require("./cases.js");

const CONVERTER = process.env.PELMORA_EXE || path.resolve(__dirname, "../../build/pelmora");

// [expression, VBA's result as CStr writes it, or { error: number }, statements before it]
const BINARY_COMPARE = [
  // Integer division and Mod round their operands half to even first.
  ["17 \\ 5", "3"],
  ["-17 \\ 5", "-3"],
  ["19.5 \\ 2", "10"],
  ["5 \\ 0", { error: 11 }],
  ["17 Mod 5", "2"],
  ["-17 Mod 5", "-2"],
  ["12.5 Mod 5", "2"],
  ["10 Mod 3.5", "2"],
  ["7 Mod 0", { error: 11 }],
  // Division by zero stops VBA wherever the divisor is not a literal.
  ["1 / 0", { error: 11 }],
  ["0 / 0", { error: 6 }],
  ["x / y", { error: 11 }, ["Dim x As Double, y As Double", "x = 1"]],
  ["n \\ k", { error: 11 }, ["Dim n As Long, k As Long"]],
  ["n Mod k", { error: 11 }, ["Dim n As Long, k As Long"]],
  ["x / 4", "0.25", ["Dim x As Double", "x = 1"]],
  ["x / 0.5", "2", ["Dim x As Double", "x = 1"]],
  // The language reference's own examples of \, Mod and ^.
  ["11 \\ 4", "2"],
  ["100 \\ 3", "33"],
  ["19 Mod 6.7", "5"],
  ["10 Mod 3", "1"],
  ["12 Mod 4.3", "0"],
  ["12.6 Mod 5", "3"],
  ["3 ^ 3 ^ 3", "19683"],
  ["(-5) ^ 3", "-125"],
  // ^ from the left, a sign binds less tightly than ^.
  ["2 ^ 3 ^ 2", "64"],
  ["-2 ^ 2", "-4"],
  ["(-2) ^ 2", "4"],
  ["2 ^ -1", "0.5"],
  // Precedence: * /, then \, then Mod, then + -, then &.
  ["1 + 2 * 3", "7"],
  ["10 - 2 - 3", "5"],
  ["7 Mod 4 * 2", "7"],
  ["10 \\ 3 * 2", "1"],
  ["2 * 3 Mod 4", "2"],
  ["1 + 2 & 3", "33"],
  ["\"a\" & 1 + 2", "a3"],
  ["-3 - -3", "0"],
  // Logical operators: bit by bit on numbers, True is -1.
  ["12 And 10", "8"],
  ["12 Or 10", "14"],
  ["12 Xor 10", "6"],
  ["Not 0", "-1"],
  ["Not 5", "-6"],
  ["True And 5", "5"],
  ["True Or False", "True"],
  ["Not True", "False"],
  ["True Xor True", "False"],
  ["True Eqv False", "False"],
  ["5 Eqv 3", "-7"],
  ["True Imp False", "False"],
  ["False Imp True", "True"],
  ["5 Imp 3", "-5"],
  ["Not 1 = 2", "True"],
  // The reference's examples of Eqv, Imp, Not and Xor, with A = 10, B = 8, C = 6.
  ["A > B Eqv B > C", "True", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["B > A Eqv B > C", "False", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["A > B Imp B > C", "True", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["A > B Imp C > B", "False", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["B > A Imp C > B", "True", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["Not A", "-11", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["B Xor C", "14", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["A And B Or C", "14", ["Dim A, B, C", "A = 10: B = 8: C = 6"]],
  ["1 < 2 And 3 < 4", "True"],
  ["-True", "1"],
  // & and + with text, numbers, Booleans, Null and Empty.
  ["\"a\" & 1", "a1"],
  ["1 & 2", "12"],
  ["\"x\" & True", "xTrue"],
  ["\"x\" & 0.1 + 0.2", "x0.3"],
  ["0.1 + 0.2", "0.3"],
  ["\"1\" + 2", "3"],
  ["\"a\" + \"b\"", "ab"],
  ["\"1\" + \"2\"", "12"],
  ["Null & \"x\"", "x"],
  ["IsNull(Null + 1)", "True"],
  ["\"x\" & e", "x", ["Dim e"]],
  ["e + 1", "1", ["Dim e"]],
  ["\"a\" * 2", { error: 13 }],
  // Comparisons between numbers, text, Empty and Null.
  ["1 < 2", "True"],
  ["\"a\" < \"b\"", "True"],
  ["\"a\" = \"A\"", "False"],
  ["\"10\" < \"9\"", "True"],
  ["10 < \"9\"", "False"],
  ["e = 0", "True", ["Dim e"]],
  ["e = \"\"", "True", ["Dim e"]],
  ["IsNull(Null = 1)", "True"],
  ["\"aBBBa\" Like \"a*a\"", "True"],
  ["\"F\" Like \"[A-Z]\"", "True"],
  ["\"a\" Like \"A\"", "False"],
  ["1 + 1 Like \"2\"", "True"],
  // Date literals are dates: arithmetic and comparisons as in VBA.
  ["#7/1/2024# + 1", "7/2/2024"],
  ["#7/1/2024# - #6/30/2024#", "1"],
  ["#7/1/2024# < #7/2/2024#", "True"],
  ["Year(#7/1/2024#)", "2024"],
  ["d + 1", "7/2/2024", ["Dim d As Date", "d = #7/1/2024#"]],
  ["#2024-07-01 13:30# + 1", "7/2/2024 1:30:00 PM"],
  ["#13:30#", "1:30:00 PM"],
  ["#1:30 PM# = #13:30#", "True"],
  ["#7/1/2024 1:30:00 PM# - #7/1/2024#", "0.5625"],
  ["Hour(#2024-7-1 1:30:05 pm#) & \":\" & Second(#2024-7-1 1:30:05 pm#)", "13:5"],
  // Declared variables start at their type's value.
  ["n + 1", "1", ["Dim n As Long"]],
  ["s & \"x\"", "x", ["Dim s As String"]],
  ["b", "False", ["Dim b As Boolean"]],
  ["o Is Nothing", "True", ["Dim o As Object"]],
  ["Year(d)", "1899", ["Dim d As Date"]],
  // A Dim in a loop starts the variable once, not on every pass.
  ["total", "6", ["Dim i As Integer", "For i = 1 To 3", "Dim total As Long", "total = total + i", "Next"]],
  // Assignment converts to the declared type.
  ["i", "2", ["Dim i As Integer", "i = 2.5"]],
  ["i", "4", ["Dim i As Integer", "i = 3.5"]],
  ["k", { error: 6 }, ["Dim k As Integer", "k = 33000"]],
  ["k", { error: 6 }, ["Dim k As Byte", "k = -1"]],
  ["n", "12", ["Dim n As Long", "n = \"12\""]],
  ["n", { error: 13 }, ["Dim n As Long", "n = \"abc\""]],
  ["n", "6", ["Dim n As Long", "n = 5", "n = n + 1"]],
  ["s", "1.5", ["Dim s As String", "s = 1.5"]],
  ["s", "True", ["Dim s As String", "s = True"]],
  ["b", "True", ["Dim b As Boolean", "b = 5"]],
  ["x", "0.3", ["Dim x As Double", "x = 0.1 + 0.2"]],
  // A Case compares its value with the Select's as VBA compares.
  ["r", "2", ["Dim s As String, r As Long", "s = \"abc\"", "Select Case s", "Case \"ABC\": r = 1", "Case Else: r = 2", "End Select"]],
  ["r", "1", ["Dim v, r As Long", "Select Case v", "Case 1 To 3: r = 2", "Case 0: r = 1", "End Select"]],
  ["r", "1", ["Dim v, r As Long", "v = \"10\"", "Select Case v", "Case Is < 9: r = 2", "Case 10: r = 1", "End Select"]],
  // Arrays with VBA's bounds, start values, ReDim, Erase and copies.
  ["UBound(a) & \" \" & a(10)", "10 0", ["Dim a(10) As Long"]],
  ["a(11)", { error: 9 }, ["Dim a(10)"]],
  ["LBound(a) & UBound(a) & \"[\" & a(5) & \"]\"", "15[]", ["Dim a(1 To 5) As String"]],
  ["UBound(m, 1) & UBound(m, 2) & m(5, 3)", "5380", ["Dim m(1 To 5, 1 To 3)", "m(5, 3) = 80"]],
  ["m(Len(\"ab\"), UBound(m, 2))", "7", ["Dim m(2, 2) As Long", "m(2, 2) = 7"]],
  ["m(Len(\"a,b\") - 1, 1)", "7", ["Dim m(2, 2) As Long", "m(2, 1) = 7"]],
  ["a(1) & UBound(a)", "3", ["Dim a() As String", "ReDim a(2)", "a(1) = \"x\"", "ReDim a(3)"]],
  ["a(1) & UBound(a)", "x3", ["Dim a() As String", "ReDim a(2)", "a(1) = \"x\"", "ReDim Preserve a(3)"]],
  ["a(3)", "0", ["Dim a() As Long", "ReDim a(1 To 2)", "ReDim Preserve a(1 To 3)"]],
  ["UBound(x) & x(4)", "4", ["ReDim x(4)"]],
  ["a(1)", "3", ["Dim i As Integer", "For i = 1 To 3", "Dim a(1) As Long", "a(1) = a(1) + 1", "Next"]],
  ["a(1) & a(2) & TypeName(a(2)) & s(2)", "21Integer1", ["Dim a(2) As Integer, s(2) As String", "a(1) = 2.5", "s(2) = a(1) + 1", "a(2) = Len(s(2))", "s(2) = a(2)"]],
  ["TypeName(s(2))", "String", ["Dim s(2) As String", "s(2) = 3"]],
  ["a(1)", { error: 6 }, ["Dim a(2) As Byte", "a(1) = 256"]],
  ["UBound(a)", { error: 9 }, ["Dim a() As Long", "ReDim a(2)", "Erase a"]],
  ["a(2) & UBound(a)", "02", ["Dim a(2) As Long", "a(2) = 5", "Erase a"]],
  ["b(0) & a(0)", "12", ["Dim a(1) As Long, b() As Long", "a(0) = 1", "b = a", "a(0) = 2"]],
  ["s", "6", ["Dim a(1 To 3) As Long, v, s As Long", "a(1) = 1: a(2) = 2: a(3) = 3", "For Each v In a", "s = s + v", "Next"]],
  ["s", "1 3 2 4", ["Dim m(1 To 2, 1 To 2), v, s As String", "m(1, 1) = 1: m(1, 2) = 2: m(2, 1) = 3: m(2, 2) = 4", "For Each v In m", "s = Trim(s & \" \" & v)", "Next"]],
  // Built-in names in any letter case.
  ["Instr(\"abc\", \"c\")", "3"],
  ["lcase(\"AB\")", "ab"],
  ["UBOUND(Array(1, 2, 3))", "2"],
  ["Array(5)(0)", "5"],
  ["Str(0.1 + 0.2)", " 0.3"],
  ["InStr(\"ABC\", \"b\")", "0"],
  ["StrComp(\"abc\", \"ABC\")", "1"],
  ["cstr(True)", "True"],
];

// The same expressions read otherwise under Option Compare Text.
const TEXT_COMPARE = [
  ["\"a\" = \"A\"", "True"],
  ["\"a\" < \"B\"", "True"],
  ["\"a\" Like \"A\"", "True"],
  ["\"abc\" <> \"ABC\"", "False"],
  ["1 < 2", "True"],
  ["InStr(\"ABC\", \"b\")", "2"],
  ["Instr(2, \"abcB\", \"b\")", "2"],
  ["InStr(1, \"abcB\", \"B\", vbBinaryCompare)", "4"],
  ["InStrRev(\"abcB\", \"b\")", "4"],
  ["StrComp(\"abc\", \"ABC\")", "0"],
  ["StrComp(\"abc\", \"ABC\", vbBinaryCompare)", "1"],
  ["r", "1", ["Dim s As String, r As Long", "s = \"abc\"", "Select Case s", "Case \"ABC\": r = 1", "Case Else: r = 2", "End Select"]],
  ["r", "1", ["Dim s As String, r As Long", "s = \"y\"", "Select Case s", "Case \"a\", \"X\" To \"Z\": r = 1", "End Select"]],
  ["r", "1", ["Dim s As String, r As Long", "s = \"n\"", "Select Case s", "Case Is <= \"M\": r = 2", "Case Is > \"M\": r = 1", "End Select"]],
];

// Arrays without a lower bound start at 1 under Option Base 1.
const BASE_ONE = [
  ["LBound(a) & UBound(a)", "110", ["Dim a(10)"]],
  ["LBound(m, 2) & UBound(m, 2)", "14", ["Dim m(3, 4) As Long"]],
  ["LBound(a)", "0", ["Dim a(0 To 2)"]],
  ["LBound(a) & UBound(a)", "15", ["Dim a() As Long", "ReDim a(5)"]],
  ["a(0)", { error: 9 }, ["Dim a(3)"]],
];

function moduleOf(rows, header) {
  const lines = [...header];
  rows.forEach(([expression, , statements = []], i) => {
    lines.push(`Function Row${i}()`, ...statements.map((s) => "  " + s), `  Row${i} = ${expression}`, "End Function");
  });
  return lines.join("\n") + "\n";
}

// Runs every row's Function and gives what each returned, as CStr writes
// it, or the error it raised.
function run(folder, name, rows, header) {
  const js = execFileSync(CONVERTER, ["--exact", "-"], { input: moduleOf(rows, header), encoding: "utf8" });
  const driver = `
    const results = [];
    for (let i = 0; i < ${rows.length}; ++i) {
      try {
        results.push(CStr(eval("Row" + i)()));
      } catch (e) {
        results.push(e instanceof VbaError ? { error: e.number } : { thrown: String(e) });
      }
    }
    console.log(JSON.stringify(results));`;
  const file = path.join(folder, name + ".js");
  fs.writeFileSync(file, js + driver);
  return JSON.parse(execFileSync(process.execPath, ["-r", RUNTIME, file], { encoding: "utf8" }));
}

function checkTable(name, rows, header) {
  describe(name, () => {
    let folder;
    let results;
    before(() => {
      assert.ok(fs.existsSync(CONVERTER), `no converter at ${CONVERTER}: build it, or set PELMORA_EXE`);
      folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-exact-"));
      results = run(folder, name, rows, header);
    });
    after(() => fs.rmSync(folder, { recursive: true, force: true }));
    rows.forEach(([expression, expected, statements = []], i) => {
      it([...statements, expression].join(": "), () => assert.deepEqual(results[i], expected));
    });
  });
}

checkTable("binary", BINARY_COMPARE, []);
checkTable("text", TEXT_COMPARE, ["Option Compare Text"]);
checkTable("base one", BASE_ONE, ["Option Base 1"]);
