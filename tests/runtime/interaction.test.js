"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const vm = require("node:vm");
const { table, run, browserPage } = require("./cases.js");

describe("Debug.Print", () => {
  const cases = [
    ['Debug.Print("Hello")', "Hello\n"],
    // A comma moves to the next print zone of 14 columns.
    ['Debug.Print("a", "b")', "a".padEnd(14) + "b\n"],
    ['Debug.Print("Name", "Total", "Done")', "Name".padEnd(14) + "Total".padEnd(14) + "Done\n"],
    ["Debug.Print(1, -2)", " 1 ".padEnd(14) + "-2 \n"],
    ["Debug.Print(True, Null, Empty, 1.5)", "True".padEnd(14) + "Null".padEnd(14) + "".padEnd(14) + " 1.5 \n"],
    ["Debug.Print(DateSerial(2020, 1, 2))", "1/2/2020\n"],
    ["Debug.Print(0.1 + 0.2, False)", " 0.3 ".padEnd(14) + "False\n"],
    ["Debug.Print()", "\n"],
    ['Debug.Print("x"); Debug.Print("y")', "x\ny\n"],
    ["Debug.Print(new Collection().Count)", " 0 \n"],
    // VBA's ";" (VBA.Tight): no move to the next zone; last, the line stays open.
    ["Debug.Print(10, VBA.Tight, 20)", " 10  20 \n"],
    ['Debug.Print("x", VBA.Tight, 5, VBA.Tight, "y")', "x 5 y\n"],
    ['Debug.Print("a", VBA.Tight); Debug.Print("b", "c")', "ab".padEnd(14) + "c\n"],
    ['Debug.Print("a", VBA.Tight, "b", VBA.Tight); Debug.Print(); Debug.Print("c")', "ab\nc\n"],
  ];
  for (const [code, output] of cases) it(code, () => assert.equal(run(code), output));
});

describe("dialogs without a browser", () => {
  const cases = [
    ['Debug.Print(MsgBox("Done", vbInformation, "Report"))', "Done\n 1 \n"],
    ['Debug.Print(MsgBox("Sure?", vbYesNo + vbQuestion) == vbYes)', "Sure?\nTrue\n"],
    ['Debug.Print(MsgBox("Sure?", vbYesNo + vbDefaultButton2) == vbNo)', "Sure?\nTrue\n"],
    ['Debug.Print(MsgBox("Retry?", vbAbortRetryIgnore + vbDefaultButton3) == vbIgnore)', "Retry?\nTrue\n"],
    ["MsgBox(0.1 + 0.2); MsgBox(True)", "0.3\nTrue\n"],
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

table("constants", [
  ["[vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel].join()", "0,1,2,3,4,5"],
  ["[vbCritical, vbQuestion, vbExclamation, vbInformation].join()", "16,32,48,64"],
  ["[vbDefaultButton1, vbDefaultButton2, vbDefaultButton3, vbDefaultButton4].join()", "0,256,512,768"],
  ["[vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo].join()", "1,2,3,4,5,6,7"],
]);

describe("a host's own interaction", () => {
  const hooks = `VBA.UseInteraction({
    print: (line) => console.log("[" + line + "]"),
    message: (text, choices, preferred) => (console.log(text, choices.join(), preferred), choices[choices.length - 1]),
    ask: (text, answer) => (text === "Cancel?" ? null : text + "/" + answer),
  });`;
  const cases = [
    ['Debug.Print("a", 1)', "[" + "a".padEnd(14) + " 1 ]\n"],
    ['Debug.Print(MsgBox("Sure?", vbYesNoCancel + vbDefaultButton2))', "Sure? 6,7,2 7\n[ 2 ]\n"],
    ['Debug.Print(MsgBox(42))', "42 1 1\n[ 1 ]\n"],
    ['Debug.Print(InputBox("Name?", "Who", 7))', "[Name?/7]\n"],
    ['Debug.Print(InputBox("Cancel?", "Who", "x") === "")', "[True]\n"],
    // A hook left out keeps the one before.
    ['VBA.UseInteraction({ print: (line) => console.log("<" + line + ">") }); Debug.Print(InputBox("Name?"))', "<Name?/>\n"],
  ];
  for (const [code, output] of cases) it(code, () => assert.equal(run(hooks + code), output));
});
