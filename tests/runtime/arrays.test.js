"use strict";
const { table, error } = require("./cases.js");

table("arrays", [
  ["Array(1, 2, 3)(1)", 2],
  ["Array(1, 2, 3)[1]", 2],
  ["Array(1, 2, 3).length", 3],
  ["Array(5)", [5]],
  ["Array().length", 0],
  ["[...Array(1, 2)]", [1, 2]],
  ["(() => { const r = []; for (const x of Array(1, 2)) r.push(x); return r; })()", [1, 2]],
  ["Array(1, 2).map((x) => x * 2)", [2, 4]],
  ['JSON.stringify({ parts: Split("a,b", ",") })', '{"parts":["a","b"]}'],
  ["Array(1, 2)(2)", error(9)],
  ["Array(1, 2)(-1)", error(9)],
  ["Array(1, 2)() === Array(1, 2)()", false],
  ['(() => { const a = Array("x"); return a() === a; })()', true],
  ['(() => { const a = Array("x"); a.push("y"); return a(1) + a.length; })()', "y2"],
  ["Array(1, 2) instanceof Array", true],
  ["Array.isArray([])", true],
  ["new Array(3).length", 3],
  ["Array.from('ab')", ["a", "b"]],
  ["UBound(Array(1, 2, 3))", 2],
  ["LBound(Array(1, 2, 3))", 0],
  ["UBound(Array())", -1],
  ["UBound([[1, 2, 3], [4, 5, 6]], 2)", 2],
  ["UBound([[1, 2, 3], [4, 5, 6]], 1)", 1],
  ["LBound([[1, 2, 3], [4, 5, 6]], 2)", 0],
  ["UBound(Array(1), 2)", error(9)],
  ['UBound("x")', error(13)],
  ["(() => { const a = [1, 2]; Erase(a); return a.length; })()", 0],
  ['(() => { const a = Split("a b"); Erase(a); return UBound(a); })()', -1],
  ['Filter(Array("Apple", "Banana", "Cherry"), "an")', ["Banana"]],
  ['Filter(Array("Apple", "Banana", "Cherry"), "an", False)', ["Apple", "Cherry"]],
  ['Filter(Array("Apple", "Banana", "Cherry"), "a", True, vbTextCompare)', ["Apple", "Banana"]],
]);

// Dim grid(1 To 5, 1 To 3) As Long: grid(5, 1) = 80: grid(2, 3) = 7
const grid = (expression) =>
  `(() => { const a = VBA.Dim(0, [1, 5], [1, 3]); a[5][1] = 80; a[2][3] = 7; return ${expression}; })()`;
// A dynamic array sized by ReDim, then changed by statements.
const dynamic = (redim, statements, expression) =>
  `(() => { const d = VBA.ReDim(undefined, 0, ${redim}); ${statements}; return ${expression}; })()`;

table("declared arrays", [
  [grid("a(5, 1)"), 80],
  [grid("a[5][1]"), 80],
  [grid("a(1, 1)"), 0],
  [grid("[UBound(a), LBound(a), UBound(a, 2), LBound(a, 2)].join()"), "5,1,3,1"],
  [grid("UBound(a, 3)"), error(9)],
  [grid("a(6, 1)"), error(9)],
  [grid("a(0, 1)"), error(9)],
  [grid("a(5)"), error(9)],
  [grid("a[5][4] = 1"), error(9)],
  [grid("a[5] = 1"), error(9)],
  // For Each visits the first index fastest: a(2, 3) is the 12th element.
  [grid("[...a].length"), 15],
  [grid("[...a].indexOf(7)"), 11],
  [grid("JSON.stringify(a[2])"), "[0,0,7]"],
  [grid("IsArray(a) && a instanceof Array"), true],
  ["VBA.Dim(0, 10).length", 11],
  ["UBound(VBA.Dim(0, 10))", 10],
  ['VBA.Dim("", 2)(2)', ""],
  ["(() => { const a = VBA.Dim(0, [-2, 2]); a[-2] = 7; return [a(-2), LBound(a)].join(); })()", "7,-2"],
  ["VBA.Dim(0, [3, 1])", error(9)],
  ["TypeName(VBA.Dim(CDate(0), 1)(1))", "Date"],
  ["(() => { const r = VBA.Dim(() => ({ n: 0 }), 1); r[0].n = 5; return r[1].n; })()", 0],
  ["UBound(VBA.Dim(0))", error(9)],
  ['(() => { const d = VBA.Dim(""); VBA.ReDim(d, "", [1, 3]); return [LBound(d), UBound(d), d(3)].join(); })()', "1,3,"],
  [dynamic(2, "d[1] = 5; VBA.ReDim(d, 0, 4)", "[UBound(d), d(1)].join()"), "4,0"],
  [dynamic(2, "d[1] = 5; VBA.ReDimPreserve(d, 0, 4)", "[UBound(d), d(1), d(4)].join()"), "4,5,0"],
  [dynamic(2, "d[0] = 5; VBA.ReDimPreserve(d, 0, 0)", "[UBound(d), d(0)].join()"), "0,5"],
  [dynamic("[1, 2], [1, 2]", "d[2][2] = 9; VBA.ReDimPreserve(d, 0, [1, 2], [1, 5])", "[UBound(d, 2), d(2, 2), d(2, 5)].join()"), "5,9,0"],
  [dynamic("[1, 2], [1, 2]", "VBA.ReDimPreserve(d, 0, [1, 3], [1, 2])", "d"), error(9)],
  [dynamic("[1, 2]", "VBA.ReDimPreserve(d, 0, [0, 2])", "d"), error(9)],
  [dynamic(2, "Erase(d)", "UBound(d)"), error(9)],
  ["(() => { const a = VBA.Dim(0, 3); a[2] = 5; Erase(a); return [UBound(a), a(2)].join(); })()", "3,0"],
  ["(() => { const a = VBA.Dim(0, 3); VBA.ReDim(a, 0, 5); })()", error(10)],
  // ReDim changes the caller's array, as VBA passes arrays by reference.
  ["(() => { const d = VBA.Dim(0); const grow = (list) => VBA.ReDim(list, 0, 7); grow(d); return UBound(d); })()", 7],
  ['Join(VBA.ReDimPreserve(Split("a b"), "", 3), "-")', "a-b--"],
  ["(() => { const a = VBA.Dim(0, 2); const b = VBA.Copy(a); b[1] = 5; return [a(1), b(1), UBound(b)].join(); })()", "0,5,2"],
  [grid("(() => { const b = VBA.Copy(a); b[5][1] = 1; return [a(5, 1), b(5, 1), LBound(b, 2)].join(); })()"), "80,1,1"],
  ['(() => { const a = Split("x y"); const b = VBA.Copy(a); b[0] = "z"; return a(0) + b(0); })()', "xz"],
  ["VBA.Copy(5)", 5],
  // A Type's array member: each record has its own.
  ["(() => { const T = function () {}; VBA.DimMember(T.prototype, \"a\", 0, [1, 2]); const x = new T(); const y = new T(); x.a[2] = 7; return [x.a(2), y.a(2), LBound(y.a), Object.keys(x).join()].join(); })()", "7,0,1,a"],
  ["(() => { const T = function () {}; VBA.DimMember(T.prototype, \"a\", \"\"); const x = new T(); x.a = VBA.ReDim(x.a, \"\", 3); return [UBound(x.a), new T().a === x.a].join(); })()", "3,false"],
]);
