"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { table, error, run } = require("./cases.js");

table("math", [
  ["Abs(-50.3)", 50.3],
  ["Abs(Null)", null],
  ["Int(99.8)", 99],
  ["Fix(99.2)", 99],
  ["Int(-99.8)", -100],
  ["Fix(-99.8)", -99],
  ["Int(-8.4)", -9],
  ["Fix(-8.4)", -8],
  ["Round(2.5)", 2],
  ["Round(3.5)", 4],
  ["Round(-2.5)", -2],
  ["Round(2.45, 1)", 2.4],
  ["Round(2.55, 1)", 2.6],
  ["Round(1.2345, 2)", 1.23],
  ["Round(0.125, 2)", 0.12],
  ["Round(2.675, 2)", 2.68],
  ["Round(1.5, -1)", error(5)],
  ["Sgn(12)", 1],
  ["Sgn(-2.4)", -1],
  ["Sgn(0)", 0],
  ["Sqr(4)", 2],
  ["Sqr(-4)", error(5)],
  ["Exp(1)", Math.E],
  ["Exp(1000)", error(6)],
  ["Log(Exp(2))", 2],
  ["Log(0)", error(5)],
  ["Atn(1) * 4", Math.PI],
  ["Sin(0)", 0],
  ["Cos(0)", 1],
  ["Tan(Atn(0.5))", 0.5],
  ["exp(2, 3)", 8],
  ["exp(2, -1)", 0.5],
  ["exp(4, 0.5)", 2],
  ["exp(-2, 3)", -8],
  ["exp(1)", Math.E],
  ["exp(-8, 1 / 3)", error(5)],
  ["exp(10, 400)", error(6)],
]);

table("random numbers", [
  ["[Rnd(-1), Rnd(), Rnd()].join() == [Rnd(-1), Rnd(), Rnd()].join()", true],
  ["Rnd(-1) == Rnd(-2)", false],
  ["(Rnd(-1), Randomize(10), [Rnd(), Rnd()].join()) == (Rnd(-1), Randomize(10), [Rnd(), Rnd()].join())", true],
  ["(Rnd(-1), Randomize(10), Rnd()) == (Rnd(-1), Randomize(11), Rnd())", false],
  ["(Rnd(), Rnd(0) == Rnd(0))", true],
  ["Array.from({ length: 1000 }, () => Rnd()).every((x) => x >= 0 && x < 1)", true],
  ["Array.from({ length: 1000 }, () => Int((6 * Rnd) + 1)).every((x) => x >= 1 && x <= 6)", true],
  ["new Set(Array.from({ length: 1000 }, () => Int((6 * Rnd) + 1))).size", 6],
]);

describe("a fresh start", () => {
  it("starts Rnd where VBA starts it", () => {
    assert.equal(run("Debug.Print(Format(Rnd, \"0.0000000\"), Format(Rnd(), \"0.000000\"), Format(Rnd(1), \"0.0000000\"))"),
      "0.7055475     0.533424      0.5795186\n");
  });
});
