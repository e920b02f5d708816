// Host: runs the macros of a converted project (one script: this runtime,
// the project's modules, then VBA.startProject).
//   VBA.startProject({ macros, sourceMap })   records the macros (name →
//                 function) and the source map (version 3) from the script's
//                 lines to the VBA files and lines. When the script is
//                 Node's main one it also runs its command line:
//                   node bundle.js                 lists the macros
//                   node bundle.js NAME [--workbook in.xlsx] [--save out.xlsx]
//                 Debug.Print and MsgBox write to standard output, InputBox
//                 reads a line from standard input (an empty line takes the
//                 default answer, the end of input is Cancel); a failed
//                 macro writes VBA's error and its VBA file and line to
//                 standard error and exits 1; bad arguments exit 2
//   VBA.projectMacros()   the macro names
//   await VBA.runMacro(name)   runs one; a failure rejects with a VbaError
//                 whose vbaPlace is { file, line } where it happened in VBA
//                 (null when the stack shows no VBA line)
//   VBA.NotDefined(name)   what a name defined nowhere does when reached
//   VBA.ConversionFailed(message)   what a module that did not convert does

const project = { macros: {}, sourceMap: null, script: null, lines: null };

function NotDefined(name) {
  throw raised(new VbaError(35, "'" + toText(name) + "' is not defined in the project or the runtime"));
}

function ConversionFailed(message) {
  throw raised(new VbaError(35, toText(message)));
}

function startProject(recorded) {
  project.macros = recorded.macros || {};
  project.sourceMap = recorded.sourceMap || null;
  project.lines = null;
  // The frame of this call names the script, as its stack lines spell it.
  const frame = stackFrames(new Error().stack)[0];
  project.script = frame ? frame.file : null;
  if (isNodeMainScript()) runCommandLine(root.process.argv.slice(2));
}

function projectMacros() {
  return Object.keys(project.macros);
}

async function runMacro(name) {
  if (!Object.prototype.hasOwnProperty.call(project.macros, name)) {
    throw new VbaError(35, "There is no macro '" + name + "' in the project");
  }
  try {
    await project.macros[name]();
  } catch (e) {
    throw macroError(e);
  }
}

// JavaScript's own errors become VBA's nearest one, as On Error sees them.
function macroError(e) {
  const error = e instanceof VbaError ? e : new VbaError(nearestErrorNumber(e), e instanceof Error ? e.message : JsString(e));
  error.vbaPlace = vbaPlace(e && e.stack);
  return error;
}

// ------------------------------------------------- stack to VBA line

// "    at Main (/p/bundle.js:12:3)", "    at /p/bundle.js:12:3"
const FRAME = /^\s*at (?:.*? \()?(.+?):(\d+):(\d+)\)?$/;

function stackFrames(stack) {
  const frames = [];
  for (const line of JsString(stack || "").split("\n")) {
    const m = FRAME.exec(line);
    if (m) frames.push({ file: m[1], line: +m[2] });
  }
  return frames;
}

// The first frame on a VBA line: one of the script's lines that the
// source map maps, or (node --enable-source-maps) a VBA file itself.
function vbaPlace(stack) {
  const map = project.sourceMap;
  if (!map) return null;
  for (const frame of stackFrames(stack)) {
    if (frame.file === project.script) {
      const place = sourceLines(map)[frame.line - 1];
      if (place) return place;
    } else {
      const file = (map.sources || []).find((source) => frame.file === source || frame.file.endsWith("/" + source));
      if (file) return { file, line: frame.line };
    }
  }
  return null;
}

// For each line of the script (0-based), its VBA file and line (1-based).
function sourceLines(map) {
  if (!project.lines) project.lines = decodeMappings(map);
  return project.lines;
}

// The mappings hold, per generated line (";" between lines), segments (","
// between them) of Base64 VLQ numbers: column, then source, source line and
// source column, each relative to the segment before. Only lines matter here.
function decodeMappings(map) {
  const lines = [];
  let source = 0;
  let line = 0;
  JsString(map.mappings || "").split(";").forEach((group, generated) => {
    for (const segment of group.split(",")) {
      const numbers = vlqNumbers(segment);
      if (numbers.length < 4) continue;
      source += numbers[1];
      line += numbers[2];
      if (!lines[generated]) lines[generated] = { file: map.sources[source], line: line + 1 };
    }
  });
  return lines;
}

const BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each digit holds five bits, lowest first, and a sixth that says more
// follow; the lowest bit of a number is its sign.
function vlqNumbers(segment) {
  const numbers = [];
  let value = 0;
  let scale = 1;
  for (const digit of segment) {
    const bits = BASE64_DIGITS.indexOf(digit);
    if (bits < 0) throw new VbaError(5, "The source map holds '" + digit + "', which is no Base64 digit");
    value += (bits & 31) * scale;
    if (bits & 32) {
      scale *= 32;
      continue;
    }
    const magnitude = Math.floor(value / 2);
    numbers.push(value % 2 ? -magnitude : magnitude);
    value = 0;
    scale = 1;
  }
  return numbers;
}

// ------------------------------------------------------ Node's command line

function isNodeMainScript() {
  return typeof module === "object" && module !== null && typeof require === "function" && require.main === module;
}

function runCommandLine(args) {
  const process = root.process;
  let request;
  try {
    request = commandLineRequest(args);
  } catch (e) {
    process.stderr.write(e.message + "\n");
    process.exitCode = 2;
    return;
  }
  if (request.macro === null) {
    for (const name of projectMacros()) process.stdout.write(name + "\n");
    return;
  }
  if (!projectMacros().includes(request.macro)) {
    const known = projectMacros();
    process.stderr.write("There is no macro '" + request.macro + "' in the project; its macros are: " +
      (known.length ? known.join(", ") : "(none)") + "\n");
    process.exitCode = 2;
    return;
  }
  runRequest(request).then(
    (code) => (process.exitCode = code),
    (e) => {
      process.stderr.write((e instanceof VbaError ? e.name + ": " + e.description : e && e.message ? e.message : JsString(e)) + "\n");
      process.exitCode = 1;
    });
}

function commandLineRequest(args) {
  const request = { macro: null, workbook: null, save: null };
  const options = { "--workbook": "workbook", "--save": "save" };
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (options[arg]) {
      if (i + 1 >= args.length) throw new Error(arg + " needs a file name");
      request[options[arg]] = args[++i];
    } else if (arg.startsWith("-")) {
      throw new Error("Unknown option " + arg + "; the options are --workbook FILE.xlsx and --save FILE.xlsx");
    } else if (request.macro !== null) {
      throw new Error("One macro at a time: " + request.macro + " and " + arg + " were given");
    } else {
      request.macro = arg;
    }
  }
  if (request.macro === null && (request.workbook || request.save)) throw new Error("Name the macro to run with the workbook");
  return request;
}

async function runRequest(request) {
  const process = root.process;
  UseInteraction({ ask: askOnStandardInput });
  Error.stackTraceLimit = Math.max(Error.stackTraceLimit, 100);
  const book = request.workbook === null ? null : await OpenWorkbookFile(request.workbook);
  try {
    await runMacro(request.macro);
  } catch (e) {
    process.stderr.write(e.name + ": " + e.description + "\n");
    if (e.vbaPlace) process.stderr.write("    at " + e.vbaPlace.file + ":" + e.vbaPlace.line + "\n");
    return 1;
  }
  if (request.save !== null) await SaveWorkbookFile(book || application.ThisWorkbook, request.save);
  else if (book) process.stderr.write("The changes to " + request.workbook + " were discarded (--save FILE.xlsx keeps them)\n");
  return 0;
}

function askOnStandardInput(text, answer) {
  writeLine(text);
  const reply = standardInputLine();
  if (reply === null) return null;
  return reply === "" ? answer : reply;
}

// One line, read a byte at a time so that the next InputBox gets the next
// line; null at the end of the input.
function standardInputLine() {
  const fs = nodeRequire()("node:fs");
  const bytes = [];
  const byte = new Uint8Array(1);
  for (;;) {
    let count;
    try {
      count = fs.readSync(0, byte, 0, 1, null);
    } catch (e) {
      if (e.code === "EAGAIN") continue;
      if (e.code === "EOF" || e.code === "EBADF") count = 0;
      else throw e;
    }
    if (count === 0 && bytes.length === 0) return null;
    if (count === 0 || byte[0] === 10) break;
    bytes.push(byte[0]);
  }
  return new TextDecoder().decode(new Uint8Array(bytes)).replace(/\r$/, "");
}

// Members of the VBA namespace only: what a bundle or a page calls.
const HOST_MEMBERS = { NotDefined, ConversionFailed, startProject, projectMacros, runMacro };
