"use strict";
// Debian's chromium, headless, driven over the DevTools protocol on a pipe
// (--remote-debugging-pipe: JSON messages ended by NUL, the browser reads
// file descriptor 3 and writes 4). Every wait has a time limit, so a page
// that never answers fails its test instead of hanging it.
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const CHROMIUM = process.env.PELMORA_CHROMIUM || "/usr/bin/chromium";
const WAIT_MS = 30000;

function withTimeout(promise, what, ms = WAIT_MS) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`chromium: no answer to ${what} within ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

class Chromium {
  static async launch() {
    if (!fs.existsSync(CHROMIUM)) throw new Error(`no chromium at ${CHROMIUM}: install the Debian package chromium (./dev does)`);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-chromium-"));
    // As root (CI) chromium runs only without its sandbox.
    const child = spawn(CHROMIUM, ["--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
      "--no-first-run", "--no-default-browser-check", "--remote-debugging-pipe", `--user-data-dir=${profile}`, "about:blank"],
    { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], detached: true });
    const browser = new Chromium(child, profile);
    await browser.send("Browser.getVersion");
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = "";
    this.exited = false;
    let buffered = "";
    child.stdio[4].setEncoding("utf8");
    child.stdio[4].on("data", (chunk) => {
      const parts = (buffered + chunk).split("\0");
      buffered = parts.pop();
      for (const part of parts) this.receive(JSON.parse(part));
    });
    child.stderr.setEncoding("utf8");
    child.stderr.on("data", (chunk) => (this.stderr = (this.stderr + chunk).slice(-4000)));
    child.on("exit", () => {
      this.exited = true;
      for (const { reject } of this.pending.values()) reject(new Error("chromium ended: " + this.stderr));
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new Error("chromium ended: " + this.stderr));
    const id = this.nextId++;
    const answer = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
    return withTimeout(answer, method);
  }

  // The first event named method (of the session, when given) that passes test.
  waitForEvent(method, sessionId, test = () => true, ms = WAIT_MS) {
    let listener;
    const seen = new Promise((resolve) => {
      listener = (message) => {
        if (message.method === method && (!sessionId || message.sessionId === sessionId) && test(message.params)) resolve(message.params);
      };
      this.listeners.add(listener);
    });
    return withTimeout(seen, method, ms).finally(() => this.listeners.delete(listener));
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  close() {
    if (!this.exited) {
      try {
        process.kill(-this.child.pid, "SIGKILL");
      } catch (e) {
        // Already gone.
      }
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    // A dialog of the browser's own would stop the page: each is recorded
    // and answered with OK.
    this.dialogs = [];
    browser.listeners.add((message) => {
      if (message.method !== "Page.javascriptDialogOpening" || message.sessionId !== sessionId) return;
      this.dialogs.push(message.params.message);
      this.send("Page.handleJavaScriptDialog", { accept: true }).catch(() => {});
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async open(url) {
    const loaded = this.browser.waitForEvent("Page.loadEventFired", this.sessionId);
    const { errorText } = await this.send("Page.navigate", { url });
    if (errorText) throw new Error(`${url}: ${errorText}`);
    await loaded;
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
    return result.value;
  }

  // Asks until the expression is true (or what it gives is not empty).
  async waitUntil(expression, ms = WAIT_MS) {
    const end = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`still false after ${ms} ms: ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // A click of the mouse in the middle of the element the selector finds.
  async click(selector) {
    const box = await this.evaluate(`(() => {
      const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    })()`);
    for (const type of ["mousePressed", "mouseReleased"]) {
      await this.send("Input.dispatchMouseEvent", { type, x: box.x, y: box.y, button: "left", clickCount: 1 });
    }
  }

  async chooseFile(selector, file) {
    const { root } = await this.send("DOM.getDocument");
    const { nodeId } = await this.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    await this.send("DOM.setFileInputFiles", { nodeId, files: [file] });
  }
}

module.exports = { Chromium };
