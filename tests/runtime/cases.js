// Runs tables of [JavaScript expression, expected value] against the
// runtime's global names, the way converted code uses them.
"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const vba = require("../../runtime/pelmora-runtime.js");

// An expected VBA run-time error.
function error(number) {
  return { vbaError: number };
}

function evaluate(expression) {
  return (0, eval)(expression);
}

function check(expression, expected) {
  if (expected && expected.vbaError !== undefined) {
    assert.throws(() => evaluate(expression), (e) => e instanceof vba.VbaError && e.number === expected.vbaError);
    return;
  }
  let actual = evaluate(expression);
  // c.Count, Timer … are callable values; VBA code reads them as numbers.
  if (typeof actual === "function" && typeof expected === "number") actual = Number(actual);
  if (typeof expected === "number" && !Number.isInteger(expected)) {
    assert.ok(Math.abs(actual - expected) < 1e-9, `${expression} is ${actual}, expected ${expected}`);
  } else if (Array.isArray(expected)) {
    assert.deepEqual([...actual], expected);
  } else {
    assert.equal(actual, expected);
  }
}

function table(family, cases) {
  describe(family, () => {
    for (const [expression, expected] of cases) it(expression, () => check(expression, expected));
  });
}

module.exports = { table, error, vba };
