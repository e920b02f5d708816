"use strict";
// End to end: each programs/NAME.vba, or each folder programs/NAME of
// modules (class modules among them), is converted by the real converter in
// one run (a folder's files in name order, their outputs one after the
// other), run by Node with the runtime preloaded (its Sub Main called), and
// its printed output compared with programs/NAME.out; and the same modules
// as one --bundle script, its macro Main run by Node. A program whose
// name ends in .exact is converted with --exact.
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

  // The files of a program: NAME.vba alone, or the modules of the folder NAME.
  const modulesOf = (entry) => {
    const where = path.join(PROGRAMS, entry);
    if (!fs.statSync(where).isDirectory()) return [where];
    return fs.readdirSync(where).sort().map((file) => path.join(where, file));
  };
  const programs = fs.readdirSync(PROGRAMS).filter(
    (entry) => entry.endsWith(".vba") || fs.statSync(path.join(PROGRAMS, entry)).isDirectory());

  for (const entry of programs.sort()) {
    const name = path.basename(entry, ".vba");
    it(name, () => {
      const options = name.endsWith(".exact") ? ["--exact"] : [];
      const script = execFileSync(CONVERTER, [...options, ...modulesOf(entry)], {
        encoding: "utf8",
        stdio: ["ignore", "pipe", "pipe"],
      });
      const js = path.join(folder, name + ".js");
      fs.writeFileSync(js, script + "Main();\n");
      const output = execFileSync(process.execPath, ["-r", RUNTIME, js], { encoding: "utf8" });
      assert.equal(output, fs.readFileSync(path.join(PROGRAMS, name + ".out"), "utf8"));
    });

    it(name + " as one bundle", () => {
      const options = name.endsWith(".exact") ? ["--exact"] : [];
      const bundle = path.join(folder, name + ".bundle.js");
      execFileSync(CONVERTER, [...options, "--bundle", bundle, ...modulesOf(entry)], {
        stdio: ["ignore", "pipe", "pipe"],
      });
      const output = execFileSync(process.execPath, [bundle, "Main"], { encoding: "utf8" });
      assert.equal(output, fs.readFileSync(path.join(PROGRAMS, name + ".out"), "utf8"));
    });
  }
});
