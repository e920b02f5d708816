"use strict";
const { table, error } = require("./cases.js");

// Builds a Collection or Dictionary, then evaluates an expression on it.
const coll = (expression) =>
  `(() => { const c = new Collection; c.Add("one", "k1"); c.Add("two", "k2"); c.Add("three"); return ${expression}; })()`;
const dict = (expression) =>
  `(() => { const d = CreateObject("Scripting.Dictionary"); d.Add("a", "Athens"); d.Add("b", "Belgrade"); d.Add(3, "Cairo"); return ${expression}; })()`;

table("Collection", [
  [coll("c.Count"), 3],
  [coll("c.Count()"), 3],
  [coll("c.Count == 3"), true],
  [coll("c.Count + 1"), 4],
  [coll("c.length"), 3],
  [coll("c.Item(1)"), "one"],
  [coll("c(2)"), "two"],
  [coll('c("K2")'), "two"],
  [coll('c.Item("k1")'), "one"],
  [coll("c(4)"), error(9)],
  [coll("c(0)"), error(9)],
  [coll('c("nope")'), error(5)],
  [coll('c.Add("again", "K1")'), error(457)],
  [coll("[...c]"), ["one", "two", "three"]],
  [coll('(c.Add("zero", undefined, 1), [...c])'), ["zero", "one", "two", "three"]],
  [coll('(c.Add("one and a half", "k15", undefined, "k1"), [...c])'), ["one", "one and a half", "two", "three"]],
  [coll('c.Add("x", "k3", 1, 1)'), error(5)],
  [coll('(c.Remove("k1"), [...c])'), ["two", "three"]],
  [coll("(c.Remove(3), c.Count())"), 2],
  [coll("c.Remove(9)"), error(9)],
  [coll("TypeName(c)"), "Collection"],
  ["new Collection().Count", 0],
]);

table("Dictionary", [
  [dict("d.Count"), 3],
  [dict("d.Count()"), 3],
  [dict('d("a")'), "Athens"],
  [dict('d.Item("b")'), "Belgrade"],
  [dict("d(3)"), "Cairo"],
  [dict('d.Exists("3")'), false],
  [dict('d.Exists("A")'), false],
  [dict('d.Exists("a")'), true],
  [dict("d.Keys"), ["a", "b", 3]],
  [dict("d.Keys()"), ["a", "b", 3]],
  [dict("d.Keys()(0)"), "a"],
  [dict("d.Keys[1]"), "b"],
  [dict("d.Items(2)"), "Cairo"],
  [dict("d.Items.length"), 3],
  [dict("[...d]"), ["a", "b", 3]],
  [dict('(d.Item("b", "Berlin"), d("b"))'), "Berlin"],
  [dict('(d.Item("c", "Caracas"), d.Count)'), 4],
  [dict('(d("missing"), d.Exists("missing"))'), true],
  [dict('IsEmpty(d("missing"))'), true],
  [dict('d.Add("a", "again")'), error(457)],
  [dict('(d.Remove("a"), d.Keys)'), ["b", 3]],
  [dict('d.Remove("zzz")'), error(32811)],
  [dict("(d.RemoveAll(), d.Count)"), 0],
  [dict('(d.Key("a", "z"), d.Keys)'), ["z", "b", 3]],
  [dict('(d.Key("a", "z"), d("z"))'), "Athens"],
  [dict("d.CompareMode = vbTextCompare"), error(5)],
  [dict("d.Add(Array(1), 1)"), error(13)],
  ['(() => { const d = new Scripting.Dictionary; d.CompareMode = vbTextCompare; d.Add("Key", 1); return d.Exists("KEY") && d.CompareMode == 1; })()', true],
  ["(() => { const d = new Dictionary; d.Add(DateSerial(2020, 1, 1), 1); return d(CDate(\"2020-01-01\")); })()", 1],
  ['CreateObject("scripting.dictionary").Count', 0],
  ['CreateObject("Excel.Application")', error(429)],
  ['CreateObject("Scripting.FileSystemObject")', error(429)],
]);

// x(key) = value, as exact output writes it where only the run knows x.
table("SetItem", [
  [dict('(VBA.SetItem(d, "a", "Ankara"), d("a"))'), "Ankara"],
  [dict('(VBA.SetItem(d, "z", "Zagreb"), [d.Count(), d.Keys.join()])'), [4, "a,b,3,z"]],
  [dict('VBA.SetItem(d, "a", "b", "x")'), error(450)],
  ["(() => { const a = Split(\"x,y\", \",\"); VBA.SetItem(a, 1, \"z\"); return a.join(); })()", "x,z"],
  ["(() => { const a = VBA.Dim(0, [1, 2], [1, 2]); VBA.SetItem(a, 2, 1, 7); return a(2, 1); })()", 7],
  ["(() => { const a = [1, 2]; VBA.SetItem(a, \"1\", 5); return a.join(); })()", "1,5"],
  [coll('VBA.SetItem(c, 1, "uno")'), error(424)],
  ['VBA.SetItem((k) => k * 2, 3, "x")', error(424)],
  ['(() => { const cell = { Value: 0 }; VBA.SetItem(() => cell, "A1", 5); return cell.Value; })()', 5],
]);

// o.Name(key) = value: a method called on o, or what o.Name holds.
const sheet = (expression) =>
  `(() => { const cells = { A1: { Value: 0 } }; const o = { cells, Range(k) { return this.cells[k]; }, d: new Dictionary, list: Array(1, 2) }; ${expression}; })()`;
table("SetMemberItem", [
  [sheet('VBA.SetMemberItem(o, "Range", "A1", 5); return cells.A1.Value'), 5],
  [sheet('VBA.SetMemberItem(o, "d", "k", 7); return o.d("k")'), 7],
  [sheet('VBA.SetMemberItem(o, "list", 0, 9); return o.list.join()'), "9,2"],
  [sheet('VBA.SetMemberItem(o, "Range", "B2", 5)'), error(424)],
  [sheet('VBA.SetMemberItem(o, "missing", 1, 5)'), error(424)],
]);
