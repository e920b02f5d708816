"use strict";
// The project page in Debian's chromium, headless: a button per macro, the
// output pane, page.html#Main, a failed macro's VBA line, and a workbook
// picked with the file picker, changed by a macro and downloaded.
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const ExcelJS = require("exceljs");
const { writeProject, MAIN_OUTPUT } = require("./bundle-fixture.js");
const { Chromium } = require("./chromium.js");

const PAGE_WRITER = process.env.PELMORA_PAGE_WRITER || path.resolve(__dirname, "../../build/write_project_page");
// The libraries' browser builds, as the packages install them.
const PACKAGES = path.resolve(__dirname, "../../node_modules");
const LIBRARIES = ["exceljs/dist/exceljs.min.js", "@formulajs/formulajs/lib/browser/formula.min.js"].map((file) => path.join(PACKAGES, file));

describe("the project page in chromium", { timeout: 300000 }, () => {
  let folder;
  let script;
  let pageUrl;
  let browser;
  before(async () => {
    assert.ok(fs.existsSync(PAGE_WRITER), `no page writer at ${PAGE_WRITER}: build it, or set PELMORA_PAGE_WRITER`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-page-"));
    script = writeProject(folder);
    const html = path.join(folder, "project.html");
    fs.writeFileSync(html, execFileSync(PAGE_WRITER, [script, "Project", ...LIBRARIES], { maxBuffer: 1 << 26 }));
    pageUrl = pathToFileURL(html).href;
    browser = await Chromium.launch();
  });
  after(() => {
    if (browser) browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  const output = 'document.getElementById("output").textContent';
  const status = 'document.getElementById("status").textContent';
  const error = 'document.getElementById("error").hidden ? "" : document.getElementById("error").textContent';

  async function openPage(hash = "") {
    const page = await browser.newPage();
    await page.open(pageUrl + hash);
    return page;
  }

  it("runs the macro of a clicked button into the output pane", async () => {
    const page = await openPage();
    assert.deepEqual(await page.evaluate('[...document.querySelectorAll("#macros button")].map((b) => b.textContent)'),
      ["Main", "Fails", "Ask", "UsesScreen", "Broken", "Report", "MissingSheet", "Unconverted"]);
    await page.click("#macros button:nth-child(1)");
    await page.waitUntil(`${status} === "Main finished."`);
    assert.equal(await page.evaluate(output), MAIN_OUTPUT);
    // MsgBox with only OK: the page's own dialog, which does not stop the macro.
    assert.equal(await page.evaluate('document.getElementById("message").open && document.getElementById("message-text").textContent'), "Done");
    assert.deepEqual(page.dialogs, []);
    assert.equal(await page.evaluate(error), "");
  });

  it("runs Main at once as page.html#Main, printing what Node prints", async () => {
    const node = spawnSync(process.execPath, [script, "Main"], { encoding: "utf8", timeout: 60000 });
    assert.equal(node.stdout, MAIN_OUTPUT);
    const page = await openPage("#Main");
    await page.waitUntil(`${status} === "Main finished."`);
    assert.equal(await page.evaluate(output), node.stdout);
  });

  it("shows a failed macro's error with its VBA file and line", async () => {
    const page = await openPage();
    await page.click("#macros button:nth-child(2)");
    await page.waitUntil(`${status} === "Fails failed."`);
    assert.equal(await page.evaluate(output), "before\n");
    assert.equal(await page.evaluate(error), "Run-time error '5': Invalid procedure call or argument\n    at Main.bas:9");
    const named = await openPage("#UsesScreen");
    await named.waitUntil(`${status} === "UsesScreen failed."`);
    assert.equal(await named.evaluate(error), "Run-time error '35': 'ScreenUpdating' is not defined in the project or the runtime\n    at Main.bas:17");
  });

  it("opens a picked workbook, runs a macro on it and downloads the result", async () => {
    const input = path.join(folder, "prices.xlsx");
    const book = new ExcelJS.Workbook();
    book.addWorksheet("Data").addRows([["Price", "Count"], [2.5, 4]]);
    await book.xlsx.writeFile(input);
    const downloads = path.join(folder, "downloads");
    fs.mkdirSync(downloads);
    await browser.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });

    const page = await openPage();
    await page.chooseFile("#workbook-file", input);
    await page.waitUntil(`${status} === "prices.xlsx is open: the macros work on it."`);
    await page.click("#macros button:nth-child(6)");
    await page.waitUntil(`${status} === "Report finished." && !document.getElementById("download").hidden`);
    assert.equal(await page.evaluate('document.getElementById("download").textContent'), "Download prices.xlsx");
    const done = browser.waitForEvent("Browser.downloadProgress", undefined, (p) => p.state === "completed" || p.state === "canceled");
    await page.click("#download");
    assert.equal((await done).state, "completed");

    const saved = new ExcelJS.Workbook();
    await saved.xlsx.readFile(path.join(downloads, "prices.xlsx"));
    assert.deepEqual(saved.worksheets.map((s) => s.name), ["Data", "Notes"]);
    const data = saved.getWorksheet("Data");
    assert.equal(data.getCell("C1").value, "Total");
    assert.deepEqual(data.getCell("C2").value, { formula: "A2*B2", result: 10 });
    assert.equal(saved.getWorksheet("Notes").getCell("A1").value, "Checked");
    assert.equal(saved.getWorksheet("Notes").getCell("A1").font.bold, true);
    // A function only the formula library knows: the page handed it over.
    assert.equal(await page.evaluate(`Range("D1").Formula = '=PROPER("north sales")'; Range("D1").Value`), "North Sales");
  });
});
