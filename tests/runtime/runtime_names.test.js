"use strict";
// The converter spells built-in names as the runtime does from a table of
// its own (converter/expr/PelmoraRuntimeNames.cpp). The table must hold
// exactly the names the runtime defines for converted code.
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const { RUNTIME } = require("./cases.js");

const TABLE = path.resolve(__dirname, "../../converter/expr/PelmoraRuntimeNames.cpp");
// The runtime's own helpers, which converted code does not name.
const HELPERS = ["VBA", "VbaDate", "VbaError", "exp"];

function converterNames() {
  const source = fs.readFileSync(TABLE, "utf8");
  const table = /kRuntimeNames\[\] = \{([\s\S]*?)\};/.exec(source)[1];
  return [...table.matchAll(/"([^"]+)"/g)].map((m) => m[1]).sort();
}

function runtimeNames() {
  const page = vm.createContext({});
  const before = new Set(Object.getOwnPropertyNames(vm.runInContext("globalThis", page)));
  vm.runInContext(fs.readFileSync(RUNTIME, "utf8"), page);
  const after = Object.getOwnPropertyNames(vm.runInContext("globalThis", page));
  // The runtime replaces JavaScript's Array, String and Date by VBA's.
  const added = after.filter((name) => !before.has(name) || ["Array", "String", "Date"].includes(name));
  return added.filter((name) => !HELPERS.includes(name)).sort();
}

describe("the converter's table of runtime names", () => {
  it("holds the names the runtime defines", () => {
    assert.deepEqual(converterNames(), runtimeNames());
  });
});
