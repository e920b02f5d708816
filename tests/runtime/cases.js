// Runs tables of [JavaScript expression, expected value] against the
// runtime's global names, the way converted code uses them. The runtime is
// the one the build joined: ctest passes its path in PELMORA_RUNTIME.
"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const RUNTIME = path.resolve(process.env.PELMORA_RUNTIME || path.join(__dirname, "../../build/pelmora-runtime.js"));
assert.ok(fs.existsSync(RUNTIME), `no runtime at ${RUNTIME}: build it, or set PELMORA_RUNTIME`);
const vba = require(RUNTIME);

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
  if (typeof actual === "function" && typeof expected === "string") actual = `${actual}`;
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

// Standard output of a Node process that preloads the runtime.
function run(code) {
  return execFileSync(process.execPath, ["-r", RUNTIME, "-e", code], { encoding: "utf8" });
}

// A classic-script load into a fresh global, as a browser page does.
function browserPage(dialogs) {
  const context = vm.createContext({ console, document: {}, ...dialogs });
  vm.runInContext(fs.readFileSync(RUNTIME, "utf8"), context);
  return context;
}

module.exports = { table, error, vba, run, browserPage, RUNTIME };
