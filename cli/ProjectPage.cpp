/*
 * Builds one self-contained HTML page from the project's bundle. The head holds the escaped title
 * and the style, and the body holds fixed elements whose ids the page script looks up. The body
 * ends with three kinds of script: each library script with its trailing source-map link removed,
 * then the bundle tagged with a sourceURL, then the page script. Every script passes through
 * appendScript and so through inlineScriptText. The order is needed: the page script expects the
 * VBA global from the bundle, and the ExcelJS and formulajs globals from the libraries.
 */
#include "ProjectPage.h"

#include <string_view>

#include "AsciiText.h"

namespace {

// `rest` begins at a '<'. "<!--" is compared exactly, while "</script" is compared after lowering,
// so "</SCRIPT" also matches. A shorter rest only yields a shorter text, which fails the
// comparison.
bool startsClosingScriptOrComment(std::string_view rest) {
  if (rest.substr(0, 4) == "<!--") return true;
  return TAsciiText::lower(rest.substr(0, 8)) == "</script";
}

// Escapes the characters that matter in element text and in a double-quoted attribute; for
// example, "A&B <x>" becomes "A&amp;B &lt;x&gt;".
std::string htmlText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The stack lines of the bundle then name this script, with lines counted
// from its own first line, as the source map counts them.
constexpr std::string_view kBundleScriptName = "project.js";

// The ids and the dialog here are the elements that projectPage writes; #error starts hidden and
// is shown by the page script.
constexpr std::string_view kStyle = R"(
body { font: 15px/1.4 system-ui, sans-serif; margin: 1.5em; color: #1b1b1b; }
h1 { font-size: 1.3em; margin: 0 0 .8em; }
section { margin: .6em 0; }
#macros button { margin: 0 .4em .4em 0; padding: .3em .9em; font: inherit; }
pre { font: 14px/1.35 ui-monospace, monospace; padding: .6em; margin: .4em 0; white-space: pre-wrap; }
#output { background: #f4f4f4; border: 1px solid #ccc; min-height: 6em; }
#error { background: #fdecea; border: 1px solid #e0a0a0; color: #8a1c1c; }
#message { max-width: 30em; }
)";

// Runs in the page after the bundle. MsgBox with only OK is shown in a
// dialog of the page that does not stop the macro; a question (MsgBox with
// a choice, InputBox) needs an answer at once, so it is the browser's own.
constexpr std::string_view kPageScript = R"(
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  const output = $("output");
  const errorPane = $("error");
  const status = $("status");
  const download = $("download");

  function showError(text) {
    errorPane.textContent = text;
    errorPane.hidden = false;
  }
  if (typeof VBA !== "object" || typeof VBA.projectMacros !== "function") {
    showError("The project's script did not load: see the browser's console.");
    return;
  }
  Error.stackTraceLimit = Math.max(Error.stackTraceLimit || 10, 100);

  const print = (line) => output.append(line + "\n");
  function note(text) {
    const dialog = $("message");
    const line = document.createElement("p");
    line.textContent = text;
    $("message-text").append(line);
    if (!dialog.open) dialog.show();
  }
  VBA.UseInteraction({
    print,
    message(text, choices) {
      print(text);
      if (choices.length === 1) {
        note(text);
        return choices[0];
      }
      return window.confirm(text) ? choices[0] : choices[choices.length - 1];
    },
    ask(text, answer) {
      print(text);
      return window.prompt(text, answer);
    },
  });
  $("message-ok").addEventListener("click", () => {
    $("message").close();
    $("message-text").textContent = "";
  });
  $("clear").addEventListener("click", () => {
    output.textContent = "";
    errorPane.hidden = true;
  });

  const canOpenWorkbooks = typeof ExcelJS === "object" && ExcelJS !== null;
  if (canOpenWorkbooks) VBA.UseXlsxLibrary(ExcelJS, typeof formulajs === "object" ? formulajs : undefined);
  else $("workbook").hidden = true;

  const buttons = [];
  let running = false;

  async function run(name) {
    if (running) return;
    running = true;
    buttons.forEach((button) => (button.disabled = true));
    errorPane.hidden = true;
    status.textContent = "Running " + name + "…";
    try {
      await VBA.runMacro(name);
      status.textContent = name + " finished.";
      if (canOpenWorkbooks) await offerWorkbook();
    } catch (e) {
      status.textContent = name + " failed.";
      const where = e.vbaPlace ? "\n    at " + e.vbaPlace.file + ":" + e.vbaPlace.line : "";
      showError(e instanceof VbaError ? e.name + ": " + e.description + where : String(e && e.stack || e));
    } finally {
      running = false;
      buttons.forEach((button) => (button.disabled = false));
    }
  }

  // The workbook as it is after the run, when the run used one.
  async function offerWorkbook() {
    if (Number(Workbooks.Count) === 0) return;
    const book = ThisWorkbook;
    const bytes = await VBA.WorkbookBytes(book);
    const name = /\.xls[xm]?$/i.test(book.Name) ? book.Name.replace(/\.xls[xm]?$/i, ".xlsx") : book.Name + ".xlsx";
    if (download.href) URL.revokeObjectURL(download.href);
    download.href = URL.createObjectURL(new Blob([bytes], { type: "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" }));
    download.download = name;
    download.textContent = "Download " + name;
    download.hidden = false;
  }

  $("workbook-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    if (!file) return;
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      VBA.CloseWorkbooks();
      await VBA.OpenWorkbookBytes(bytes, file.name);
      status.textContent = file.name + " is open: the macros work on it.";
    } catch (e) {
      showError("Could not open " + file.name + ": " + (e && e.message ? e.message : e));
    }
  });

  for (const name of VBA.projectMacros()) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = name;
    button.addEventListener("click", () => run(name));
    buttons.push(button);
    $("macros").append(button);
  }
  if (buttons.length === 0) status.textContent = "The project has no macro (a public Sub without parameters).";

  function runFromAddress() {
    const name = decodeURIComponent(location.hash.slice(1));
    if (!name) return;
    if (VBA.projectMacros().includes(name)) run(name);
    else showError("There is no macro '" + name + "' in the project.");
  }
  window.addEventListener("hashchange", runFromAddress);
  runFromAddress();
})();
)";

// A library's link to its source map names a file beside it, which the
// page does not have.
std::string withoutSourceMapLink(const std::string& script) {
  // Only the last link is looked at, and it is removed only when it is the script's final line.
  // For "code\n//# sourceMappingURL=x.map\n", the next newline is the final byte, so the text
  // becomes "code\n". A link followed by more lines is kept, and a link on the first line has no
  // newline before it and is not found.
  const size_t link = script.rfind("\n//# sourceMappingURL=");
  if (link == std::string::npos || script.find('\n', link + 1) < script.size() - 1) return script;
  // Keeps the newline before the link, so the script still ends with a line end.
  return script.substr(0, link + 1);
}

// The text starts right after <script>: its first line is the script's.
void appendScript(std::string& page, std::string_view text) {
  page += "<script>";
  page += inlineScriptText(std::string(text));
  page += "\n</script>\n";
}

}  // namespace

// Makes one pass and copies each byte; only a '<' that starts "</script" in any case, or "<!--",
// is replaced. Each replacement writes four characters for one, so the result can outgrow the
// reserved size. For example, "a</SCRIPT>" becomes "a\x3C/SCRIPT>", while "<div" is kept as it is.
std::string inlineScriptText(const std::string& script) {
  std::string safe;
  safe.reserve(script.size());
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<' && startsClosingScriptOrComment(std::string_view(script).substr(i))) {
      safe += "\\x3C";
    } else {
      safe += script[i];
    }
  }
  return safe;
}

std::string projectPage(const std::string& bundleText, const std::string& title,
                        const std::vector<std::string>& libraryScripts) {
  // The title is escaped once and used in both <title> and <h1>.
  const std::string heading = htmlText(title);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<title>" + heading + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  page += "<h1>" + heading + "</h1>\n";
  // The page script hides this section when ExcelJS is absent. The download link stays hidden
  // until a run leaves a workbook to offer.
  page += "<section id=\"workbook\"><label>Workbook: <input type=\"file\" id=\"workbook-file\" accept=\".xlsx,.xlsm\"></label>\n"
          "<a id=\"download\" hidden></a></section>\n";
  page += "<section id=\"macros\"></section>\n";
  page += "<section><span id=\"status\"></span> <button type=\"button\" id=\"clear\">Clear</button></section>\n";
  page += "<pre id=\"output\"></pre>\n<pre id=\"error\" hidden></pre>\n";
  // The page script fills message-text through its note function and empties it when OK closes the
  // dialog.
  page += "<dialog id=\"message\"><div id=\"message-text\"></div><button type=\"button\" id=\"message-ok\">OK</button></dialog>\n";
  // Libraries go in the given order and before the bundle. The header says the bundle replaces
  // Array, String and Date, and the page script tests for the ExcelJS and formulajs globals.
  for (const std::string& library : libraryScripts) appendScript(page, withoutSourceMapLink(library));
  std::string bundle = bundleText;
  // Puts the sourceURL comment on its own line; otherwise it would join the bundle's last line. An
  // empty bundle gets no newline.
  if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
  // Names the bundle's script "project.js" in stack lines, with lines counted from that script's
  // first line.
  bundle += "//# sourceURL=";
  bundle += kBundleScriptName;
  appendScript(page, bundle);
  // Comes last because it needs the VBA global that the bundle defines; without it, the page
  // script only shows an error.
  appendScript(page, kPageScript);
  page += "</body>\n</html>\n";
  return page;
}
