// Text: VBA's string functions and Format.
//   Len Left Right Mid InStr InStrRev Replace Split Join Trim LTrim RTrim
//   UCase LCase Space String StrComp StrReverse StrConv Chr ChrW Asc AscW
//   Val Str Hex Oct Like Format, and the "$" twins (Left$, Mid$ …)
//   Like(s, pattern, textCompare)  textCompare true: case does not count
//   vbCrLf vbCr vbLf vbNewLine vbTab vbNullString vbNullChar vbBack
//   vbFormFeed vbVerticalTab, vbUpperCase vbLowerCase vbProperCase
//   vbBinaryCompare vbTextCompare vbDatabaseCompare
//   VBA.MidSet(s, start, [length,] text)   Mid(s, start, length) = text:
//                  s with text written over it from start, never past its end
//   VBA.LSet(s, text) VBA.RSet(s, text)   LSet s = text, RSet s = text: text
//                  left or right in the length of s, cut or filled with blanks
// Null in gives Null out where VBA does so; positions count from 1.

const vbBinaryCompare = 0;
const vbTextCompare = 1;
const vbDatabaseCompare = 2;

function compareMode(compare) {
  const mode = compare === undefined ? 0 : toLong(compare);
  if (mode < 0 || mode > 2) raise(5);
  return mode;
}

// Text compare ignores case; binary compare compares character codes.
function foldCase(s, mode) {
  return mode === 0 ? s : s.toLowerCase();
}

function Len(v) {
  if (isNullValue(v)) return null;
  return toText(v).length;
}

function count(v) {
  const n = toLong(v);
  if (n < 0) raise(5);
  return n;
}

function Left(s, length) {
  if (isNullValue(s)) return null;
  return toText(s).slice(0, count(length));
}

function Right(s, length) {
  if (isNullValue(s)) return null;
  const text = toText(s);
  const n = count(length);
  return n === 0 ? "" : text.slice(-n);
}

function Mid(s, start, length) {
  if (isNullValue(s)) return null;
  const from = toLong(start);
  if (from < 1) raise(5);
  const text = toText(s);
  const end = length === undefined ? text.length : from - 1 + count(length);
  return text.slice(from - 1, end);
}

// InStr(s, find) or InStr(start, s, find [, compare]).
function InStr(...args) {
  let start = 1;
  if (args.length > 2) start = toLong(args.shift());
  const [s, find, compare] = args;
  if (start < 1) raise(5);
  if (isNullValue(s) || isNullValue(find)) return null;
  const mode = compareMode(compare);
  const text = foldCase(toText(s), mode);
  const wanted = foldCase(toText(find), mode);
  if (start > text.length) return 0;
  return text.indexOf(wanted, start - 1) + 1;
}

function InStrRev(s, find, start, compare) {
  if (isNullValue(s) || isNullValue(find)) return null;
  const mode = compareMode(compare);
  const text = foldCase(toText(s), mode);
  const wanted = foldCase(toText(find), mode);
  let from = start === undefined ? -1 : toLong(start);
  if (from === 0 || from < -1) raise(5);
  if (from === -1) from = text.length;
  if (from > text.length) return 0;
  if (wanted === "") return from;
  return text.lastIndexOf(wanted, from - wanted.length) + 1;
}

// The result begins at start: Replace("abcabc", "b", "x", 3) is "cax".
function Replace(s, find, replacement, start, limit, compare) {
  const from = start === undefined ? 1 : toLong(start);
  if (from < 1) raise(5);
  let left = limit === undefined ? -1 : toLong(limit);
  if (left < -1) raise(5);
  const text = toText(s).slice(from - 1);
  const wanted = toText(find);
  const by = toText(replacement);
  if (wanted === "" || left === 0) return text;
  const mode = compareMode(compare);
  const haystack = foldCase(text, mode);
  const needle = foldCase(wanted, mode);
  let result = "";
  let position = 0;
  for (let hit = haystack.indexOf(needle); hit >= 0 && left !== 0; hit = haystack.indexOf(needle, position)) {
    result += text.slice(position, hit) + by;
    position = hit + wanted.length;
    left -= 1;
  }
  return result + text.slice(position);
}

function Split(s, delimiter, limit, compare) {
  if (isNullValue(s)) raise(94);
  const text = toText(s);
  const separator = delimiter === undefined ? " " : toText(delimiter);
  const most = limit === undefined ? -1 : toLong(limit);
  if (most < -1) raise(5);
  if (text === "" || most === 0) return indexable([]);
  if (separator === "") return indexable([text]);
  const mode = compareMode(compare);
  const haystack = foldCase(text, mode);
  const needle = foldCase(separator, mode);
  const parts = [];
  let position = 0;
  for (let hit = haystack.indexOf(needle); hit >= 0; hit = haystack.indexOf(needle, position)) {
    if (most !== -1 && parts.length === most - 1) break;
    parts.push(text.slice(position, hit));
    position = hit + separator.length;
  }
  parts.push(text.slice(position));
  return indexable(parts);
}

function Join(list, delimiter) {
  const separator = delimiter === undefined ? " " : toText(delimiter);
  return toArray(scalar(list)).map(toText).join(separator);
}

// VBA trims spaces only, not tabs or line breaks.
function LTrim(s) {
  return isNullValue(s) ? null : toText(s).replace(/^ +/, "");
}

function RTrim(s) {
  return isNullValue(s) ? null : toText(s).replace(/ +$/, "");
}

function Trim(s) {
  return isNullValue(s) ? null : toText(s).replace(/^ +| +$/g, "");
}

function UCase(s) {
  return isNullValue(s) ? null : toText(s).toUpperCase();
}

function LCase(s) {
  return isNullValue(s) ? null : toText(s).toLowerCase();
}

function Space(n) {
  return " ".repeat(count(n));
}

// String(5, "*") repeats a character; the character may be given by code.
function repeatCharacter(n, character) {
  if (isNullValue(character)) return null;
  const c = scalar(character);
  const one = typeof c === "number" ? Chr(((roundHalfEven(c) % 256) + 256) % 256) : toText(c).charAt(0);
  if (one === "") raise(5);
  return one.repeat(count(n));
}

function StrComp(a, b, compare) {
  if (isNullValue(a) || isNullValue(b)) return null;
  return textOrder(toText(a), toText(b), compareMode(compare));
}

// -1, 0 or 1 as two texts sort under a compare mode.
function textOrder(a, b, mode) {
  return orderOf(foldCase(a, mode), foldCase(b, mode));
}

function StrReverse(s) {
  if (isNullValue(s)) raise(94);
  return [...toText(s)].reverse().join("");
}

const vbUpperCase = 1;
const vbLowerCase = 2;
const vbProperCase = 3;

function StrConv(s, conversion) {
  if (isNullValue(s)) return null;
  const text = toText(s);
  switch (toLong(conversion)) {
    case vbUpperCase:
      return text.toUpperCase();
    case vbLowerCase:
      return text.toLowerCase();
    case vbProperCase:
      return properCase(text);
  }
  raise(5);
}

// A word begins after a space, tab, line feed, vertical tab, form feed,
// carriage return or null character.
function properCase(text) {
  return text.toLowerCase().replace(/(^|[\0\t\n\v\f\r ])(.)/g, (_all, before, first) => before + first.toUpperCase());
}

// Chr and Asc use the Windows ANSI code page, whose codes 128-159 are
// not the Unicode ones ("€" is 128).
const ANSI_128_TO_159 = "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F" +
  "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

function Chr(code) {
  const n = toLong(code);
  if (n < 0 || n > 255) raise(5);
  return n >= 128 && n < 160 ? ANSI_128_TO_159[n - 128] : JsString.fromCharCode(n);
}

function ChrW(code) {
  const n = toLong(code);
  if (n < -32768 || n > 65535) raise(5);
  return JsString.fromCharCode(n < 0 ? n + 65536 : n);
}

function firstCode(s) {
  const text = toText(s);
  if (text === "") raise(5);
  return text.charCodeAt(0);
}

// A character outside the code page reads as "?".
function Asc(s) {
  const code = firstCode(s);
  if (code < 128 || (code >= 160 && code < 256)) return code;
  const ansi = ANSI_128_TO_159.indexOf(JsString.fromCharCode(code));
  return ansi >= 0 ? 128 + ansi : 63;
}

function AscW(s) {
  return firstCode(s);
}

// Val reads the number at the start, skipping blanks, tabs and line feeds
// anywhere, and stops at the first other character: Val("24 and 57") is 24.
function Val(s) {
  const text = toText(s).replace(/[ \t\n]/g, "");
  const radix = /^&([HhOo]?)([0-9A-Fa-f]*)/.exec(text);
  if (radix) {
    const digits = /h/i.test(radix[1]) ? radix[2] : (/^[0-7]*/.exec(radix[2]) || [""])[0];
    if (digits === "") return 0;
    return radixValue(digits, /h/i.test(radix[1]) ? 16 : 8) || 0;
  }
  const number = /^[+-]?(\d*\.?\d*)([eEdD][+-]?\d+)?/.exec(text);
  const value = Number(number[0].replace(/[dD]/, "e"));
  return Number.isNaN(value) ? (/\d/.test(number[1]) ? Number(number[1]) : 0) : value;
}

// Str keeps a blank where a positive number's sign would be.
function Str(v) {
  if (isNullValue(v)) return null;
  const x = scalar(v);
  if (typeof x === "string") raise(13);
  const n = toNumber(x);
  return n >= 0 ? " " + numberText(n) : numberText(n);
}

// Negative numbers show their two's complement: 4 digits for an Integer,
// 8 for a Long.
function radixText(v, base) {
  if (isNullValue(v)) return null;
  let n = toLong(v);
  if (n < 0) n += n >= -32768 ? 0x10000 : 0x100000000;
  return n.toString(base).toUpperCase();
}

function Hex(v) {
  return radixText(v, 16);
}

function Oct(v) {
  return radixText(v, 8);
}

// s Like pattern: ? one character, * any run, # one digit, [list] and
// [!list] one character in (or not in) the list, with ranges like a-z.
// Under Option Compare Text (textCompare true) case does not count.
function Like(s, pattern, textCompare) {
  if (isNullValue(s) || isNullValue(pattern)) return null;
  return likeExpression(toText(pattern), textCompare).test(toText(s));
}

function likeExpression(pattern, textCompare) {
  let source = "";
  for (let i = 0; i < pattern.length; i++) {
    const c = pattern[i];
    if (c === "?") source += "[\\s\\S]";
    else if (c === "*") source += "[\\s\\S]*";
    else if (c === "#") source += "[0-9]";
    else if (c === "[") {
      const close = pattern.indexOf("]", i + 1);
      if (close < 0) raise(93);
      source += characterClass(pattern.slice(i + 1, close));
      i = close;
    } else source += escapeRegExp(c);
  }
  try {
    return new RegExp("^" + source + "$", textCompare ? "i" : "");
  } catch (_invalidRange) {
    raise(93);
  }
}

function characterClass(list) {
  if (list === "") return "(?:)";
  const negated = list[0] === "!";
  const chars = negated ? list.slice(1) : list;
  if (chars === "") return negated ? "!" : "(?:)";
  // A "-" between two characters makes a range; at either end it is itself.
  const body = [...chars].map((c, i) => (c !== "-" ? escapeRegExp(c) : i > 0 && i < chars.length - 1 ? "-" : "\\-")).join("");
  return "[" + (negated ? "^" : "") + body + "]";
}

function escapeRegExp(c) {
  return c.replace(/[\\^$.*+?()[\]{}|\/]/g, "\\$&");
}

// Format: a value written by a pattern such as "#,##0.00", "mmm d, yyyy"
// or a named format ("Currency", "Short Date").

const NAMED_NUMBER_FORMATS = new Map([
  ["currency", "$#,##0.00;($#,##0.00)"],
  ["fixed", "0.00"],
  ["standard", "#,##0.00"],
  ["percent", "0.00%"],
  ["scientific", "0.00E+00"],
]);
const NAMED_BOOLEAN_FORMATS = new Map([
  ["yes/no", ["Yes", "No"]],
  ["true/false", ["True", "False"]],
  ["on/off", ["On", "Off"]],
]);
// en-US system settings.
const NAMED_DATE_FORMATS = new Map([
  ["long date", "dddd, mmmm d, yyyy"],
  ["medium date", "dd-mmm-yy"],
  ["short date", "m/d/yyyy"],
  ["long time", "h:mm:ss AM/PM"],
  ["medium time", "hh:mm AM/PM"],
  ["short time", "hh:mm"],
]);

function Format(value, format) {
  const v = scalar(value);
  if (v === null || v === undefined) return "";
  const pattern = format === undefined ? "" : toText(format);
  const name = pattern.toLowerCase();
  if (pattern === "") return toText(v);
  if (name === "general date") return dateText(formatSerial(v));
  if (NAMED_DATE_FORMATS.has(name)) return formatDate(formatSerial(v), NAMED_DATE_FORMATS.get(name));
  if (typeof v === "string" && parseNumberText(v) === null) {
    return isDateFormat(pattern) && parseDateText(v) !== null ? formatDate(parseDateText(v), pattern) : formatText(v, pattern);
  }
  if (name === "general number") return numberText(toNumber(v));
  if (NAMED_NUMBER_FORMATS.has(name)) return formatNumber(toNumber(v), NAMED_NUMBER_FORMATS.get(name));
  if (NAMED_BOOLEAN_FORMATS.has(name)) return NAMED_BOOLEAN_FORMATS.get(name)[toNumber(v) !== 0 ? 0 : 1];
  if (isDateFormat(pattern)) return formatDate(formatSerial(v), pattern);
  return formatNumber(toNumber(v), pattern);
}

function formatSerial(v) {
  return typeof v === "number" ? v : serialOfValue(v);
}

// Letters outside quotes that only a date pattern uses.
function isDateFormat(pattern) {
  const bare = pattern.replace(/"[^"]*"|\\./g, "");
  return /[dmyhnswq]|a\/p|am\/pm|^c$/i.test(bare);
}

// "@" fills from the right with blanks, ">" and "<" change the case.
function formatText(text, pattern) {
  let s = text;
  if (pattern.includes(">")) s = s.toUpperCase();
  if (pattern.includes("<")) s = s.toLowerCase();
  const width = (pattern.match(/@/g) || []).length;
  return s.padStart(width, " ");
}

// Splits at ";" outside quotes: positive;negative;zero.
function splitSections(pattern) {
  return pattern.match(/(?:"[^"]*"|\\.|[^;])*(?:;|$)/g).filter((part, i, all) => i < all.length - 1 || part !== "").map((part) => part.replace(/;$/, ""));
}

function formatNumber(x, pattern) {
  const sections = splitSections(pattern);
  if (x < 0 && sections.length > 1 && sections[1] !== "") return numberSection(-x, sections[1]);
  if (x === 0 && sections.length > 2 && sections[2] !== "") return numberSection(0, sections[2]);
  return (x < 0 ? "-" : "") + numberSection(Math.abs(x), sections[0]);
}

// One section as tokens: digit placeholders "0" and "#", ".", ",", "%",
// an exponent ("E+", "e-" …) and literal text.
function numberTokens(section) {
  const tokens = [];
  const pattern = /"([^"]*)"|\\(.)|([0#])|(\.)|(,)|(%)|([Ee][+-])|([\s\S])/g;
  for (let m; (m = pattern.exec(section)); ) {
    if (m[1] !== undefined || m[2] !== undefined) tokens.push({ literal: m[1] !== undefined ? m[1] : m[2] });
    else if (m[3]) tokens.push({ digit: m[3] });
    else if (m[4]) tokens.push({ point: true });
    else if (m[5]) tokens.push({ comma: true });
    else if (m[6]) tokens.push({ percent: true, literal: "%" });
    else if (m[7]) tokens.push({ exponent: m[7] });
    else tokens.push({ literal: m[8] });
  }
  return tokens;
}

function numberSection(x, section) {
  const tokens = numberTokens(section);
  const exponentAt = tokens.findIndex((t) => t.exponent);
  const mantissaEnd = exponentAt < 0 ? tokens.length : exponentAt;
  const pointAt = tokens.slice(0, mantissaEnd).findIndex((t) => t.point);
  const integerEnd = pointAt < 0 ? mantissaEnd : pointAt;
  const integerDigits = tokens.slice(0, integerEnd).filter((t) => t.digit);
  const fractionDigits = tokens.slice(integerEnd, mantissaEnd).filter((t) => t.digit);
  const lastIntegerDigit = tokens.slice(0, integerEnd).map((t) => !!t.digit).lastIndexOf(true);
  // Commas between digit placeholders group thousands; commas right
  // after the last one divide by a thousand each.
  const grouping = tokens.slice(0, lastIntegerDigit).some((t, i) => t.comma && tokens.slice(0, i).some((u) => u.digit));
  const scaling = tokens.slice(lastIntegerDigit + 1, integerEnd).filter((t) => t.comma).length;
  let value = x * (tokens.some((t) => t.percent) ? 100 : 1) / Math.pow(1000, scaling);
  let exponent = 0;
  if (exponentAt >= 0 && value !== 0) {
    exponent = Math.floor(Math.log10(value)) - Math.max(integerDigits.length - 1, 0);
    value = roundDecimal(value / Math.pow(10, exponent), fractionDigits.length, false);
    if (value >= Math.pow(10, Math.max(integerDigits.length, 1))) {
      value /= 10;
      exponent += 1;
    }
  }
  const fixed = roundDecimal(value, fractionDigits.length, false).toFixed(fractionDigits.length);
  let [whole, fraction = ""] = fixed.split(".");
  const minimum = integerDigits.filter((t) => t.digit === "0").length;
  if (whole === "0" && minimum === 0) whole = "";
  whole = whole.padStart(minimum, "0");
  if (grouping) whole = whole.replace(/\B(?=(\d{3})+$)/g, ",");
  const required = fractionDigits.filter((t) => t.digit === "0").length;
  while (fraction.length > required && fraction.endsWith("0")) fraction = fraction.slice(0, -1);
  return renderNumber(tokens, { integerEnd, mantissaEnd, whole, fraction, exponent, grouping });
}

function renderNumber(tokens, n) {
  const slots = tokens.slice(0, n.integerEnd).filter((t) => t.digit).length;
  let wholeSlot = 0;
  let fractionSlot = 0;
  let exponentDone = false;
  let out = "";
  tokens.forEach((t, i) => {
    if (t.literal !== undefined) out += t.literal;
    else if (t.point) out += ".";
    else if (t.exponent) out += t.exponent[0] + (n.exponent < 0 ? "-" : t.exponent[1] === "+" ? "+" : "");
    else if (t.digit && i < n.integerEnd) out += integerSlot(n, slots, wholeSlot++);
    else if (t.digit && i < n.mantissaEnd) out += n.fraction[fractionSlot++] || "";
    else if (t.digit && !exponentDone) {
      const places = tokens.slice(i).filter((u) => u.digit === "0").length;
      out += JsString(Math.abs(n.exponent)).padStart(places, "0");
      exponentDone = true;
    }
  });
  return out;
}

// Integer digits fill their placeholders from the right; the first
// placeholder takes the digits left over. Grouped digits go in one piece.
function integerSlot(n, slots, k) {
  if (n.grouping) return k === 0 ? n.whole : "";
  const at = n.whole.length - (slots - k);
  if (k === 0) return n.whole.slice(0, Math.max(at + 1, 0));
  return at >= 0 ? n.whole[at] : "";
}

const DATE_TOKEN = /"([^"]*)"|\\(.)|(ttttt|dddddd|ddddd|dddd|ddd|dd|d|ww|w|mmmm|mmm|mm|m|q|yyyy|yy|y|hh|h|nn|n|ss|s|am\/pm|a\/p|ampm|c)|([\s\S])/gi;

function dateTokens(pattern) {
  const tokens = [];
  for (let m; (m = DATE_TOKEN.exec(pattern)); ) {
    if (m[3]) tokens.push({ part: m[3].toLowerCase(), text: m[3] });
    else tokens.push({ literal: m[1] !== undefined ? m[1] : m[2] !== undefined ? m[2] : m[4] });
  }
  // "m" right after an hour, or right before seconds, means minutes.
  tokens.forEach((t, i) => {
    if (t.part !== "m" && t.part !== "mm") return;
    const before = tokens.slice(0, i).reverse().find((u) => u.part);
    const after = tokens.slice(i + 1).find((u) => u.part);
    if ((before && /^h/.test(before.part)) || (after && /^s/.test(after.part))) t.part = t.part === "m" ? "n" : "nn";
  });
  return tokens;
}

function formatDate(serial, pattern) {
  const p = dateParts(serial);
  const tokens = dateTokens(pattern);
  const twelveHour = tokens.some((t) => t.part && /^a/.test(t.part));
  return tokens.map((t) => (t.part ? datePartText(t, p, serial, twelveHour) : t.literal)).join("");
}

function datePartText(token, p, serial, twelveHour) {
  const hour = twelveHour ? (p.hour % 12 === 0 ? 12 : p.hour % 12) : p.hour;
  const upper = token.text[0] === token.text[0].toUpperCase();
  const pm = p.hour >= 12;
  switch (token.part) {
    case "c": return dateText(serial);
    case "d": return JsString(p.day);
    case "dd": return pad2(p.day);
    case "ddd": return WEEKDAY_NAMES[weekdayIndex(p.days)].slice(0, 3);
    case "dddd": return WEEKDAY_NAMES[weekdayIndex(p.days)];
    case "ddddd": return formatDate(serial, NAMED_DATE_FORMATS.get("short date"));
    case "dddddd": return formatDate(serial, NAMED_DATE_FORMATS.get("long date"));
    case "w": return JsString(weekdayIndex(p.days) + 1);
    case "ww": return JsString(weekOfYear(p.days, 1, 1));
    case "m": return JsString(p.month);
    case "mm": return pad2(p.month);
    case "mmm": return MONTH_NAMES[p.month - 1].slice(0, 3);
    case "mmmm": return MONTH_NAMES[p.month - 1];
    case "q": return JsString(Math.ceil(p.month / 3));
    case "y": return JsString(p.days - dayNumber(p.year, 1, 1) + 1);
    case "yy": return pad2(p.year % 100);
    case "yyyy": return JsString(p.year);
    case "h": return JsString(hour);
    case "hh": return pad2(hour);
    case "n": return JsString(p.minute);
    case "nn": return pad2(p.minute);
    case "s": return JsString(p.second);
    case "ss": return pad2(p.second);
    case "ttttt": return formatDate(serial, NAMED_DATE_FORMATS.get("long time"));
    case "am/pm":
    case "ampm": return upper ? (pm ? "PM" : "AM") : pm ? "pm" : "am";
    case "a/p": return upper ? (pm ? "P" : "A") : pm ? "p" : "a";
  }
}

// 0 for Sunday … 6 for Saturday; day 0 (30 December 1899) was a Saturday.
function weekdayIndex(days) {
  return (((days + 6) % 7) + 7) % 7;
}

// The statements write the new value of s; the converter assigns it.
function MidSet(s, start, ...lengthAndText) {
  const target = toText(s);
  const from = toLong(start);
  if (from < 1 || from > target.length) raise(5);
  const text = toText(lengthAndText[lengthAndText.length - 1]);
  const most = lengthAndText.length > 1 ? count(lengthAndText[0]) : text.length;
  const written = text.slice(0, Math.min(most, target.length - from + 1));
  return target.slice(0, from - 1) + written + target.slice(from - 1 + written.length);
}

function LSet(s, text) {
  const width = toText(s).length;
  return toText(text).slice(0, width).padEnd(width, " ");
}

function RSet(s, text) {
  const width = toText(s).length;
  return toText(text).slice(0, width).padStart(width, " ");
}

function VbaString(...args) {
  if (new.target) return Reflect.construct(JsString, args, new.target);
  if (args.length >= 2) return repeatCharacter(args[0], args[1]);
  return args.length === 0 ? "" : JsString(args[0]);
}

keepConstructor(VbaString, JsString);

const TEXT_NAMES = {
  Len, Left, Right, Mid, InStr, InStrRev, Replace, Split, Join, Trim, LTrim, RTrim, UCase, LCase,
  Space, String: VbaString, StrComp, StrReverse, StrConv, Chr, ChrW, Asc, AscW, Val, Str, Hex, Oct,
  Like, Format,
  vbCrLf: "\r\n",
  vbCr: "\r",
  vbLf: "\n",
  vbNewLine: "\r\n",
  vbTab: "\t",
  vbNullString: "",
  vbNullChar: "\0",
  vbBack: "\b",
  vbFormFeed: "\f",
  vbVerticalTab: "\v",
  vbUpperCase, vbLowerCase, vbProperCase,
  vbBinaryCompare, vbTextCompare, vbDatabaseCompare,
};

// Names ending in "$" are the String-typed twins of these functions.
for (const name of ["Left", "Right", "Mid", "Trim", "LTrim", "RTrim", "UCase", "LCase", "Space",
  "String", "Chr", "ChrW", "Str", "Hex", "Oct", "Format"]) {
  TEXT_NAMES[name + "$"] = TEXT_NAMES[name];
}

// Members of the VBA namespace only: exact output writes the statements so.
const TEXT_MEMBERS = { MidSet, LSet, RSet };
