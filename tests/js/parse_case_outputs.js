// Every expected output of the conversion cases (tests/cases/*.js) must
// parse as a JavaScript script. The lines that keep VBA text on purpose are
// listed, each with its reason, in the allow-list; each listed line must be
// one that breaks the parse, and the rest of its file must parse without it.
//
//   node parse_case_outputs.js CASES_DIR ALLOW_LIST
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [casesDir, allowListPath] = process.argv.slice(2);

// "NAME.js:LINE  reason" per entry; blank lines and "#" comments are skipped.
function readAllowList(file) {
  const allowed = new Map();
  const problems = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((text, index) => {
    const entry = text.trim();
    if (entry === '' || entry.startsWith('#')) return;
    const match = /^(\S+\.js):(\d+)\s+(\S.*)$/.exec(entry);
    if (!match) {
      problems.push(`${path.basename(file)}:${index + 1}: not "NAME.js:LINE reason": ${entry}`);
      return;
    }
    const [, name, line] = match;
    if (!allowed.has(name)) allowed.set(name, new Set());
    allowed.get(name).add(Number(line));
  });
  return { allowed, problems };
}

// The parser's complaint, or null when the text is a script.
function parseError(text, name) {
  try {
    new vm.Script(text, { filename: name });
    return null;
  } catch (error) {
    return error.message;
  }
}

// The lines of a file with the given (1-based) line numbers blanked.
function without(lines, numbers) {
  return lines.map((line, i) => (numbers.has(i + 1) ? '' : line)).join('\n');
}

const { allowed, problems } = readAllowList(allowListPath);
const names = fs.readdirSync(casesDir).filter((name) => name.endsWith('.js')).sort();

for (const name of allowed.keys()) {
  if (!names.includes(name)) problems.push(`${name}: listed, but there is no such case output`);
}

for (const name of names) {
  const lines = fs.readFileSync(path.join(casesDir, name), 'utf8').split('\n');
  const listed = allowed.get(name) || new Set();
  const error = parseError(without(lines, listed), name);
  if (error) problems.push(`${name}: not JavaScript: ${error}`);
  for (const number of listed) {
    if (number > lines.length || lines[number - 1].trim() === '') {
      problems.push(`${name}:${number}: listed, but there is no such line`);
      continue;
    }
    const others = new Set([...listed].filter((n) => n !== number));
    if (!error && parseError(without(lines, others), name) === null)
      problems.push(`${name}:${number}: listed, but it parses: take it off the list`);
  }
}

if (problems.length > 0) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log('every case output parses as JavaScript, but for the listed lines');
