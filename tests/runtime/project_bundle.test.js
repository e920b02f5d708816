"use strict";
// End to end: a folder of modules converted by the real converter with
// --bundle into one script, which Node runs: its macros listed, one run,
// its printed output compared with projects/NAME.out; VBA's error and line
// for a failed macro; a name defined nowhere stops the macro only when
// reached; a module that failed to convert leaves the others running.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const PROJECTS = path.join(__dirname, "projects");
const CONVERTER = process.env.PELMORA_EXE || path.resolve(__dirname, "../../build/pelmora");

function run(command, args, cwd) {
  const result = spawnSync(command, args, { cwd, encoding: "utf8" });
  return { status: result.status, out: result.stdout, err: result.stderr };
}

describe("a converted project runs as one script", () => {
  let folder;
  before(() => {
    assert.ok(fs.existsSync(CONVERTER), `no converter at ${CONVERTER}: build it, or set PELMORA_EXE`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-bundle-"));
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  // Converts the modules (paths from cwd) into folder/NAME.js.
  const bundle = (name, modules, cwd, options = []) => {
    const script = path.join(folder, name + ".js");
    const conversion = run(CONVERTER, [...options, "--bundle", script, ...modules], cwd);
    return { script, ...conversion };
  };
  const runNode = (script, args = []) => run(process.execPath, [script, ...args], folder);

  const warning = "shop/Main.bas:31: warning: 'RefreshScreen' is not defined in the project or the runtime [undefined-name]\n";

  for (const options of [[], ["--exact"]]) {
    const name = "shop" + options.join("");
    it(`runs the shop's Main (${options.join(" ") || "line by line"})`, () => {
      const conversion = bundle(name, ["shop"], PROJECTS, options);
      assert.equal(conversion.status, 0, conversion.err);
      assert.equal(conversion.err, warning + "converted 3 files, 0 failed; 0 lines need manual work\n");
      const result = runNode(conversion.script, ["Main"]);
      assert.equal(result.err, "");
      assert.equal(result.status, 0);
      assert.equal(result.out, fs.readFileSync(path.join(PROJECTS, "shop.out"), "utf8"));
    });
  }

  it("passes ByRef, named and omitted arguments across modules in exact mode", () => {
    const conversion = bundle("ledger", ["ledger"], PROJECTS, ["--exact"]);
    assert.equal(conversion.status, 0, conversion.err);
    assert.equal(conversion.err, "converted 3 files, 0 failed; 0 lines need manual work\n");
    const result = runNode(conversion.script, ["Main"]);
    assert.equal(result.err, "");
    assert.equal(result.status, 0);
    assert.equal(result.out, fs.readFileSync(path.join(PROJECTS, "ledger.out"), "utf8"));
  });

  it("lists the public Subs without parameters of the standard modules", () => {
    const result = runNode(bundle("list", ["shop"], PROJECTS).script);
    assert.equal(result.status, 0);
    assert.equal(result.out, "Main\nFailing\nUnfinished\nRestart\n");
  });

  it("tells VBA's error and the VBA line of a failed macro", () => {
    const result = runNode(bundle("failing", ["shop"], PROJECTS).script, ["Failing"]);
    assert.equal(result.status, 1);
    assert.equal(result.out, "before\n");
    assert.equal(result.err, "Run-time error '5': Invalid procedure call or argument\n    at shop/Main.bas:26\n");
  });

  it("stops at a name defined nowhere only when it is reached", () => {
    const result = runNode(bundle("unfinished", ["shop"], PROJECTS).script, ["Unfinished"]);
    assert.equal(result.out, "starts\nstill running\n");
    assert.equal(result.err,
      "Run-time error '35': 'RefreshScreen' is not defined in the project or the runtime\n    at shop/Main.bas:33\n");
    assert.equal(result.status, 1);
  });

  it("keeps each module's private names its own", () => {
    const where = fs.mkdtempSync(path.join(folder, "private-"));
    fs.writeFileSync(path.join(where, "A.bas"),
      "Private count As Long\nSub Main()\n    count = 1\n    Bump\n    Debug.Print \"A \" & count\nEnd Sub\n");
    fs.writeFileSync(path.join(where, "B.bas"),
      "Private count As Long\nPublic Sub Bump()\n    count = 41\n    count = count + 1\n    Debug.Print \"B \" & count\nEnd Sub\n");
    const conversion = bundle("private", ["A.bas", "B.bas"], where);
    assert.equal(conversion.status, 0, conversion.err);
    const result = runNode(conversion.script, ["Main"]);
    assert.equal(result.out, "B 42\nA 1\n");
  });

  it("writes the bundle when a module fails to convert, its names throwing its error", () => {
    const where = fs.mkdtempSync(path.join(folder, "failed-"));
    fs.writeFileSync(path.join(where, "A.bas"),
      "Sub Main()\n    Debug.Print \"A runs\"\n    Debug.Print Compute(2)\nEnd Sub\n");
    fs.writeFileSync(path.join(where, "B.bas"), "Public Function Compute(n)\n    While n > 0\nEnd Function\n");
    const conversion = bundle("failed", ["A.bas", "B.bas"], where);
    assert.equal(conversion.status, 1);
    assert.match(conversion.err, /^B\.bas:\d+: error: /m);
    const result = runNode(conversion.script, ["Main"]);
    assert.equal(result.out, "A runs\n");
    assert.match(result.err, /^Run-time error '35': B\.bas:\d+: error: .*\n    at A\.bas:3\n$/);
    assert.equal(result.status, 1);
  });

  it("carries a source map from its lines to the VBA lines", () => {
    const { script } = bundle("mapped", ["shop"], PROJECTS);
    const text = fs.readFileSync(script, "utf8");
    const url = text.trimEnd().split("\n").pop();
    const prefix = "//# sourceMappingURL=data:application/json;charset=utf-8;base64,";
    assert.ok(url.startsWith(prefix));
    const map = JSON.parse(Buffer.from(url.slice(prefix.length), "base64").toString("utf8"));
    assert.equal(map.version, 3);
    assert.equal(map.file, "mapped.js");
    assert.deepEqual(map.sources, ["shop/Invoice.cls", "shop/Main.bas", "shop/Stock.bas"]);
    assert.equal(map.sourcesContent[1], fs.readFileSync(path.join(PROJECTS, "shop/Main.bas"), "utf8"));
    // The line that prints "before" comes from Main.bas line 25 (0-based 24).
    const lines = text.split("\n");
    const printed = lines.findIndex((line) => line.includes('Debug.Print("before")'));
    assert.deepEqual(decodeLine(map.mappings, printed), { source: 1, line: 24 });
    // The runtime's own lines map to nothing.
    assert.equal(decodeLine(map.mappings, 0), null);
  });
});

// The source and line that a generated line maps to, by decoding every
// segment up to it; null for a line with no segment.
function decodeLine(mappings, wanted) {
  const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  let source = 0;
  let line = 0;
  let found = null;
  mappings.split(";").forEach((segments, index) => {
    for (const segment of segments ? segments.split(",") : []) {
      const values = [];
      let value = 0;
      let shift = 0;
      for (const c of segment) {
        const digit = digits.indexOf(c);
        value += (digit & 31) << shift;
        shift += 5;
        if (!(digit & 32)) {
          values.push(value & 1 ? -(value >> 1) : value >> 1);
          value = 0;
          shift = 0;
        }
      }
      source += values[1];
      line += values[2];
      if (index === wanted) found = { source, line };
    }
  });
  return found;
}
