"use strict";
// End to end: each programs/NAME.vba is converted by the real converter,
// run by Node with the runtime preloaded (its Sub Main called), and its
// printed output compared with programs/NAME.out. NAME.exact.vba is
// converted with --exact.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const { RUNTIME } = require("./cases.js");

const PROGRAMS = path.join(__dirname, "programs");
const CONVERTER = process.env.PELMORA_EXE || path.resolve(__dirname, "../../build/pelmora");

describe("VBA programs run with the runtime", () => {
  let folder;
  before(() => {
    assert.ok(fs.existsSync(CONVERTER), `no converter at ${CONVERTER}: build it, or set PELMORA_EXE`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-programs-"));
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  for (const file of fs.readdirSync(PROGRAMS).filter((name) => name.endsWith(".vba")).sort()) {
    const name = path.basename(file, ".vba");
    it(name, () => {
      const options = name.endsWith(".exact") ? ["--exact"] : [];
      const script = execFileSync(CONVERTER, [...options, path.join(PROGRAMS, file)], { encoding: "utf8" });
      const js = path.join(folder, name + ".js");
      fs.writeFileSync(js, script + "Main();\n");
      const output = execFileSync(process.execPath, ["-r", RUNTIME, js], { encoding: "utf8" });
      assert.equal(output, fs.readFileSync(path.join(PROGRAMS, name + ".out"), "utf8"));
    });
  }
});
