"use strict";
// The project page in Debian's chromium, headless: a button per macro, the
// output pane, page.html#Main, a failed macro's VBA line, and a workbook
// picked with the file picker, changed by a macro and downloaded; first on
// a script of the bundle's shape made here, then on real conversions
// (pelmora --html, with --bundle beside it).
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
// The .xlsx library loads before the runtime replaces Array, String and Date.
const ExcelJS = require("exceljs");
const { makeSalesWorkbook, checkSalesReport } = require("./workbook-checks.js");
const { writeProject, MAIN_OUTPUT } = require("./bundle-fixture.js");
const { Chromium } = require("./chromium.js");

const PAGE_WRITER = process.env.PELMORA_PAGE_WRITER || path.resolve(__dirname, "../../build/write_project_page");
const CONVERTER = path.resolve(process.env.PELMORA_EXE || path.join(__dirname, "../../build/pelmora"));
// The libraries' browser builds, as the packages install them.
const PACKAGES = path.resolve(__dirname, "../../node_modules");
const LIBRARIES = ["exceljs/dist/exceljs.min.js", "@formulajs/formulajs/lib/browser/formula.min.js"].map((file) => path.join(PACKAGES, file));

const output = 'document.getElementById("output").textContent';
const status = 'document.getElementById("status").textContent';
const error = 'document.getElementById("error").hidden ? "" : document.getElementById("error").textContent';
const download = 'document.getElementById("download")';

let browser;
before(async () => {
  browser = await Chromium.launch();
});
after(() => {
  if (browser) browser.close();
});

async function openPage(url) {
  const page = await browser.newPage();
  await page.open(url);
  return page;
}

// Clicks the download link, waits until chromium has written the file and
// gives its path.
async function downloadWorkbook(page, folder) {
  const downloads = fs.mkdtempSync(path.join(folder, "downloads-"));
  await browser.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
  const done = browser.waitForEvent("Browser.downloadProgress", undefined, (p) => p.state === "completed" || p.state === "canceled");
  await page.click("#download");
  assert.equal((await done).state, "completed");
  const name = await page.evaluate(`${download}.download`);
  return path.join(downloads, name);
}

describe("the page of a script of the bundle's shape", { timeout: 300000 }, () => {
  let folder;
  let script;
  let pageUrl;
  before(async () => {
    assert.ok(fs.existsSync(PAGE_WRITER), `no page writer at ${PAGE_WRITER}: build it, or set PELMORA_PAGE_WRITER`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-page-"));
    script = writeProject(folder);
    const html = path.join(folder, "project.html");
    fs.writeFileSync(html, execFileSync(PAGE_WRITER, [script, "Project", ...LIBRARIES], { maxBuffer: 1 << 26 }));
    pageUrl = pathToFileURL(html).href;
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  it("runs the macro of a clicked button into the output pane", async () => {
    const page = await openPage(pageUrl);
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
    const page = await openPage(pageUrl + "#Main");
    await page.waitUntil(`${status} === "Main finished."`);
    assert.equal(await page.evaluate(output), node.stdout);
  });

  it("shows a failed macro's error with its VBA file and line", async () => {
    const page = await openPage(pageUrl);
    await page.click("#macros button:nth-child(2)");
    await page.waitUntil(`${status} === "Fails failed."`);
    assert.equal(await page.evaluate(output), "before\n");
    assert.equal(await page.evaluate(error), "Run-time error '5': Invalid procedure call or argument\n    at Main.bas:9");
    const named = await openPage(pageUrl + "#UsesScreen");
    await named.waitUntil(`${status} === "UsesScreen failed."`);
    assert.equal(await named.evaluate(error), "Run-time error '35': 'ScreenUpdating' is not defined in the project or the runtime\n    at Main.bas:17");
  });

  it("opens a picked workbook, runs a macro on it and downloads the result", async () => {
    const input = path.join(folder, "prices.xlsx");
    const book = new ExcelJS.Workbook();
    book.addWorksheet("Data").addRows([["Price", "Count"], [2.5, 4]]);
    await book.xlsx.writeFile(input);
    const page = await openPage(pageUrl);
    await page.chooseFile("#workbook-file", input);
    await page.waitUntil(`${status} === "prices.xlsx is open: the macros work on it."`);
    await page.click("#macros button:nth-child(6)");
    await page.waitUntil(`${status} === "Report finished." && !${download}.hidden`);
    assert.equal(await page.evaluate(`${download}.textContent`), "Download prices.xlsx");
    const file = await downloadWorkbook(page, folder);
    assert.equal(path.basename(file), "prices.xlsx");

    const saved = new ExcelJS.Workbook();
    await saved.xlsx.readFile(file);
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

describe("the page of a converted project", { timeout: 300000 }, () => {
  let folder;
  before(() => {
    assert.ok(fs.existsSync(CONVERTER), `no converter at ${CONVERTER}: build it, or set PELMORA_EXE`);
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-page-"));
  });
  after(() => fs.rmSync(folder, { recursive: true, force: true }));

  // pelmora --html NAME.html --bundle NAME.js INPUT... in cwd: the page's
  // URL and the bundle's path.
  function convert(name, inputs, cwd) {
    const html = path.join(folder, name + ".html");
    const bundle = path.join(folder, name + ".js");
    execFileSync(CONVERTER, ["--html", html, "--bundle", bundle, ...inputs], { cwd, stdio: "pipe" });
    return { url: pathToFileURL(html).href, html, bundle };
  }

  it("writes into the page the script it writes as the bundle", () => {
    const shop = convert("same", ["shop"], path.join(__dirname, "projects"));
    const script = fs.readFileSync(shop.bundle, "utf8").replace(/<(?=\/script|!--)/gi, "\\x3C");
    assert.ok(fs.readFileSync(shop.html, "utf8").includes(`<script>${script}//# sourceURL=project.js\n</script>`));
  });

  it("shows at page.html#Main what Node prints, and runs a clicked macro", async () => {
    const shop = convert("shop", ["shop"], path.join(__dirname, "projects"));
    const expected = fs.readFileSync(path.join(__dirname, "projects", "shop.out"), "utf8");
    assert.equal(spawnSync(process.execPath, [shop.bundle, "Main"], { encoding: "utf8", timeout: 60000 }).stdout, expected);
    const page = await openPage(shop.url + "#Main");
    await page.waitUntil(`${status} === "Main finished."`);
    assert.equal(await page.evaluate(output), expected);

    assert.deepEqual(await page.evaluate('[...document.querySelectorAll("#macros button")].map((b) => b.textContent)'),
      ["Main", "Failing", "Unfinished", "Restart"]);
    await page.click("#clear");
    await page.click("#macros button:nth-child(2)");
    await page.waitUntil(`${status} === "Failing failed."`);
    assert.equal(await page.evaluate(output), "before\n");
    assert.equal(await page.evaluate(error), "Run-time error '5': Invalid procedure call or argument\n    at shop/Main.bas:26");
  });

  it("runs an Excel macro on a picked workbook and downloads the result", async () => {
    const sales = convert("sales", ["sales_report.vba"], path.join(__dirname, "workbooks"));
    const input = path.join(folder, "sales.xlsx");
    await makeSalesWorkbook(input);
    const page = await openPage(sales.url);
    await page.chooseFile("#workbook-file", input);
    await page.waitUntil(`${status} === "sales.xlsx is open: the macros work on it."`);
    await page.click("#macros button:nth-child(1)");
    await page.waitUntil(`${status} === "SalesReport finished." && !${download}.hidden`);
    assert.equal(await page.evaluate(output), "Rows: 4\n");
    await checkSalesReport(await downloadWorkbook(page, folder));
  });
});
