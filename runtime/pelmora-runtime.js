// Pelmora runtime: VBA's built-in functions, constants and objects for the
// JavaScript that Pelmora writes.
//
// Load it before the converted code, then the VBA names are defined on
// globalThis:
//   <script src="pelmora-runtime.js"></script>            (browser)
//   node -r ./pelmora-runtime.js module.js                (Node.js)
//   const vba = require("./pelmora-runtime.js")           (also returns them)
//   import { Mid, Format } from "./pelmora-runtime.js"    (names one by one)
//
// Values: True/False are JavaScript booleans, Empty is undefined (an
// unassigned variable), Null and Nothing are null, dates are VbaDate objects
// holding VBA's date serial, arrays are JavaScript arrays; the arrays the
// runtime hands out can also be called with an index, as VBA indexes them.
(function () {
  "use strict";

  const root = globalThis;
  // A second load must wrap the originals, not its own wrappers.
  const ORIGINAL = Symbol.for("pelmora.original");
  const JsArray = root.Array[ORIGINAL] || root.Array;
  const JsString = root.String[ORIGINAL] || root.String;
  const JsDate = root.Date[ORIGINAL] || root.Date;
  // Marks a callable that stands for a plain value (c.Count, Timer, Rnd …).
  const SCALAR = Symbol("pelmora.scalar");
  const INSPECT = Symbol.for("nodejs.util.inspect.custom");

  // ---------------------------------------------------------------- errors

  const ERROR_MESSAGES = new Map([
    [3, "Return without GoSub"],
    [5, "Invalid procedure call or argument"],
    [6, "Overflow"],
    [7, "Out of memory"],
    [9, "Subscript out of range"],
    [10, "This array is fixed or temporarily locked"],
    [11, "Division by zero"],
    [13, "Type mismatch"],
    [91, "Object variable or With block variable not set"],
    [93, "Invalid pattern string"],
    [94, "Invalid use of Null"],
    [424, "Object required"],
    [429, "ActiveX component can't create object"],
    [438, "Object doesn't support this property or method"],
    [450, "Wrong number of arguments or invalid property assignment"],
    [457, "This key is already associated with an element of this collection"],
    [32811, "Element not found"],
  ]);
  const USER_ERROR_MESSAGE = "Application-defined or object-defined error";

  function errorMessage(number) {
    return ERROR_MESSAGES.get(number) || USER_ERROR_MESSAGE;
  }

  // Thrown for every VBA run-time error; Node prints it as VBA's dialog reads.
  class VbaError extends Error {
    constructor(number, description, source) {
      super(description);
      this.name = "Run-time error '" + number + "'";
      this.number = number;
      this.description = description;
      this.source = source || "";
    }
  }

  const Err = {
    Number: 0,
    Description: "",
    Source: "",
    HelpFile: "",
    HelpContext: 0,
    LastDllError: 0,
    Raise(number, source, description) {
      const n = toLong(number);
      const text = description === undefined ? errorMessage(n) : toText(description);
      throw raised(new VbaError(n, text, source === undefined ? "" : toText(source)));
    },
    Clear() {
      Err.Number = 0;
      Err.Description = "";
      Err.Source = "";
    },
  };

  // VBA fills Err whenever an error occurs, so handlers can read it.
  function raised(error) {
    Err.Number = error.number;
    Err.Description = error.description;
    Err.Source = error.source;
    return error;
  }

  function raise(number) {
    throw raised(new VbaError(number, errorMessage(number)));
  }

  // ---------------------------------------------------------------- values

  // VBA reads Count, Now, Timer, Rnd … with or without parentheses, so such
  // a value is a function: calling it returns the value, using it as a
  // number or text converts it. getValue runs at most once.
  function callableValue(getValue, call) {
    let known = false;
    let value;
    const get = () => {
      if (!known) {
        value = getValue();
        known = true;
      }
      return value;
    };
    const f = call || (() => get());
    f[SCALAR] = get;
    f.valueOf = get;
    f.toString = () => toText(get());
    f[Symbol.toPrimitive] = (hint) => (hint === "string" ? toText(get()) : get());
    f[INSPECT] = get;
    return f;
  }

  // The value behind a callable value; anything else as it is.
  function scalar(v) {
    return typeof v === "function" && v[SCALAR] ? v[SCALAR]() : v;
  }

  function isVbaArray(v) {
    return JsArray.isArray(v) || backingArrays.has(v);
  }

  function toArray(v) {
    if (JsArray.isArray(v)) return v;
    const items = backingArrays.get(v);
    if (items) return items;
    raise(13);
  }

  // Numbers as VBA writes them: 15 significant digits, "1E+15" beyond.
  function numberText(x) {
    if (x === 0 || !Number.isFinite(x)) return x === 0 ? "0" : JsString(x);
    const rounded = Number(x.toPrecision(15));
    const size = Math.abs(rounded);
    if (size >= 1e15 || size < 1e-6) return scientificText(rounded);
    return JsString(rounded);
  }

  function scientificText(x) {
    const [mantissa, exponent] = x.toExponential(14).split("e");
    const digits = mantissa.replace(/\.?0+$/, "");
    const power = Number(exponent);
    return digits + "E" + (power < 0 ? "-" : "+") + JsString(Math.abs(power)).padStart(2, "0");
  }

  const NUMBER_PATTERN = /^[+-]?(\d[\d,]*\.?\d*|\.\d+)([eEdD][+-]?\d+)?$/;

  // A string as VBA reads it as a number, or null when it is not one.
  function parseNumberText(s) {
    const t = s.trim();
    const radix = /^&([HhOo]?)([0-9A-Fa-f]+)$/.exec(t);
    if (radix) return radixValue(radix[2], /h/i.test(radix[1]) ? 16 : 8);
    if (!NUMBER_PATTERN.test(t)) return null;
    return Number(t.replace(/,/g, "").replace(/[dD]/, "e"));
  }

  // &H and &O literals are Integer (16 bits) or Long (32 bits), so the
  // high bit makes them negative.
  function radixValue(digits, base) {
    if (base === 8 && /[89A-Fa-f]/.test(digits)) return null;
    const n = parseInt(digits, base);
    if (n <= 0xffff) return n > 0x7fff ? n - 0x10000 : n;
    if (n <= 0xffffffff) return n > 0x7fffffff ? n - 0x100000000 : n;
    return null;
  }

  function toNumber(v) {
    v = scalar(v);
    switch (typeof v) {
      case "number":
        return v;
      case "boolean":
        return v ? -1 : 0;
      case "undefined":
        return 0;
      case "string": {
        const n = parseNumberText(v);
        if (n === null) raise(13);
        return n;
      }
    }
    if (v === null) raise(94);
    if (v instanceof VbaDate) return v.serial;
    if (v instanceof JsDate) return serialFromJsDate(v);
    raise(13);
  }

  // VBA's CStr: Null has no text.
  function toText(v) {
    v = scalar(v);
    switch (typeof v) {
      case "string":
        return v;
      case "number":
        return numberText(v);
      case "boolean":
        return v ? "True" : "False";
      case "undefined":
        return "";
    }
    if (v === null) raise(94);
    if (v instanceof VbaDate) return dateText(v.serial);
    if (v instanceof JsDate) return dateText(serialFromJsDate(v));
    raise(13);
  }

  function toBoolean(v) {
    v = scalar(v);
    if (typeof v === "boolean") return v;
    if (typeof v === "string") {
      const word = v.trim().toLowerCase();
      if (word === "true") return true;
      if (word === "false") return false;
    }
    return toNumber(v) !== 0;
  }

  // Half to even, as VBA rounds when it converts to a whole number.
  function roundHalfEven(x) {
    const floor = Math.floor(x);
    const rest = x - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return floor % 2 === 0 ? floor : floor + 1;
  }

  // Rounds the decimal digits a Double shows (15 significant), so that
  // 1.005 and 2.675 round as written, not as stored in binary.
  function roundDecimal(x, places, halfEven) {
    if (!Number.isFinite(x) || x === 0) return x;
    const [digits, exponent] = decimalDigits(Math.abs(x));
    const keep = exponent + 1 + places; // digits left of the cut
    if (keep < 0) return 0;
    if (keep >= digits.length) return x;
    let whole = keep === 0 ? 0n : BigInt(digits.slice(0, keep));
    const first = digits.charCodeAt(keep) - 48;
    const tail = /[1-9]/.test(digits.slice(keep + 1));
    const up = first > 5 || (first === 5 && (tail || !halfEven || whole % 2n === 1n));
    if (up) whole += 1n;
    const result = Number(whole.toString() + "e" + (exponent + 1 - keep));
    return x < 0 ? -result : result;
  }

  // The 15 significant digits of a positive number and its power of ten.
  function decimalDigits(x) {
    const [mantissa, exponent] = x.toExponential(14).split("e");
    return [mantissa.replace(".", ""), Number(exponent)];
  }

  function toWhole(v, low, high) {
    const n = roundHalfEven(toNumber(v));
    if (n < low || n > high || Number.isNaN(n)) raise(6);
    return n;
  }

  function toInteger(v) {
    return toWhole(v, -32768, 32767);
  }

  function toLong(v) {
    return toWhole(v, -2147483648, 2147483647);
  }

  function isNullValue(v) {
    return scalar(v) === null;
  }

  function compareMode(compare) {
    const mode = compare === undefined ? 0 : toLong(compare);
    if (mode < 0 || mode > 2) raise(5);
    return mode;
  }

  // Text compare ignores case; binary compare compares character codes.
  function foldCase(s, mode) {
    return mode === 0 ? s : s.toLowerCase();
  }

  // ------------------------------------------------------ indexable arrays

  // VBA indexes with parentheses, so the converter writes parts(i) for any
  // name it did not see declared as an array. The arrays the runtime hands
  // out are therefore functions too: parts(i) reads an element, parts()
  // is the array itself, and parts[i], parts.length, for…of and the array
  // methods reach the JavaScript array behind it.
  const backingArrays = new WeakMap();

  function indexable(items) {
    const target = () => {};
    target[INSPECT] = () => items;
    const proxy = new Proxy(target, {
      apply: (_target, _this, args) => (args.length === 0 ? proxy : elementAt(items, args)),
      // Being a function, the proxy would vanish from JSON without toJSON.
      get: (_target, key) => (key === INSPECT || key === "toJSON" ? target[INSPECT] : Reflect.get(items, key)),
      set: (_target, key, value) => Reflect.set(items, key, value),
      has: (_target, key) => Reflect.has(items, key),
      deleteProperty: (_target, key) => Reflect.deleteProperty(items, key),
      ownKeys: () => Reflect.ownKeys(items),
      getOwnPropertyDescriptor: (_target, key) => {
        const descriptor = Reflect.getOwnPropertyDescriptor(items, key);
        // A proxy may not claim a fixed property its function target lacks.
        if (descriptor) descriptor.configurable = true;
        return descriptor;
      },
      defineProperty: (_target, key, descriptor) => Reflect.defineProperty(items, key, descriptor),
      getPrototypeOf: () => JsArray.prototype,
    });
    backingArrays.set(proxy, items);
    return proxy;
  }

  // arr(i) and arr(i, j) on a (nested) array; out of bounds is error 9.
  function elementAt(items, indexes) {
    let value = items;
    for (const index of indexes) {
      const list = isVbaArray(value) ? toArray(value) : raise(9);
      const i = toLong(index);
      if (i < 0 || i >= list.length) raise(9);
      value = list[i];
    }
    return value;
  }

  // ------------------------------------------------------------ dates core

  // A date is VBA's serial: whole days since 30 December 1899, the time of
  // day as the fraction. Before that day the fraction still counts forward
  // from midnight, so -1.25 is 29 December 1899, 6:00.
  const MS_PER_DAY = 86400000;
  const EPOCH = JsDate.UTC(1899, 11, 30);
  const FIRST_SERIAL = -657434; // 1 January 100
  const LAST_SERIAL = 2958465.99999; // 31 December 9999, 23:59:59

  // A VBA Date value. It is callable (returning itself) because Now, Date
  // and Time are written with or without parentheses. Equal serials share
  // one object, so the == the converter writes compares dates correctly.
  class VbaDate {
    constructor(serial) {
      const self = function () {
        return self;
      };
      Object.setPrototypeOf(self, new.target.prototype);
      Object.defineProperty(self, "serial", { value: serial });
      return self;
    }
    valueOf() {
      return this.serial;
    }
    toString() {
      return dateText(this.serial);
    }
    [Symbol.toPrimitive](hint) {
      return hint === "string" ? dateText(this.serial) : this.serial;
    }
    [INSPECT]() {
      return "#" + dateText(this.serial) + "#";
    }
    // The same moment as a JavaScript Date (local time).
    toDate() {
      const p = dateParts(this.serial);
      return new JsDate(p.year, p.month - 1, p.day, p.hour, p.minute, p.second);
    }
  }

  const knownDates = new Map();
  const forgetDate = new FinalizationRegistry((serial) => {
    const ref = knownDates.get(serial);
    if (ref && !ref.deref()) knownDates.delete(serial);
  });

  function dateOf(serial) {
    if (!(serial >= FIRST_SERIAL && serial <= LAST_SERIAL)) raise(6);
    const ref = knownDates.get(serial);
    const known = ref && ref.deref();
    if (known) return known;
    const date = new VbaDate(serial);
    knownDates.set(serial, new WeakRef(date));
    forgetDate.register(date, serial);
    return date;
  }

  function dayNumber(year, month, day) {
    const utc = new JsDate(0);
    utc.setUTCFullYear(year, month - 1, day);
    return Math.round((utc.getTime() - EPOCH) / MS_PER_DAY);
  }

  function serialOf(days, seconds) {
    const time = seconds / 86400;
    return days < 0 ? days - time : days + time;
  }

  function dateParts(serial) {
    let days = Math.trunc(serial);
    let seconds = Math.round(Math.abs(serial - days) * 86400);
    if (seconds >= 86400) {
      days += serial < 0 ? -1 : 1;
      seconds -= 86400;
    }
    const utc = new JsDate(EPOCH + days * MS_PER_DAY);
    return {
      days,
      seconds,
      year: utc.getUTCFullYear(),
      month: utc.getUTCMonth() + 1,
      day: utc.getUTCDate(),
      hour: Math.floor(seconds / 3600),
      minute: Math.floor(seconds / 60) % 60,
      second: seconds % 60,
    };
  }

  function serialFromJsDate(d) {
    const days = dayNumber(d.getFullYear(), d.getMonth() + 1, d.getDate());
    const seconds = d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
    return serialOf(days, seconds);
  }

  // VBA's CDate: dates, numbers as serials, date text, JavaScript Dates.
  function toDate(v) {
    v = scalar(v);
    if (v instanceof VbaDate) return v;
    if (v instanceof JsDate) return dateOf(serialFromJsDate(v));
    if (typeof v === "number" || typeof v === "boolean" || v === undefined) return dateOf(toNumber(v));
    if (typeof v === "string") {
      const serial = parseDateText(v);
      if (serial !== null) return dateOf(serial);
      const n = parseNumberText(v);
      if (n !== null) return dateOf(n);
    }
    raise(v === null ? 94 : 13);
  }

  function serialOfValue(v) {
    return toDate(v).serial;
  }

  // Two-digit years: 0-29 are 2000-2029, 30-99 are 1930-1999.
  function fullYear(year, digits) {
    if (digits > 2 || year >= 100) return year;
    return year < 30 ? 2000 + year : 1900 + year;
  }

  const MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"];
  const WEEKDAY_NAMES = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

  function monthOfName(word) {
    const w = word.toLowerCase();
    if (w.length < 3) return 0;
    return MONTH_NAMES.findIndex((name) => name.toLowerCase().startsWith(w)) + 1;
  }

  function isWeekdayName(word) {
    const w = word.toLowerCase();
    return w.length >= 3 && WEEKDAY_NAMES.some((name) => name.toLowerCase().startsWith(w));
  }

  const TIME_PATTERN = /(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?\s*([AaPp][Mm]?)?(?![\w:])/g;

  // Date text as an en-US system reads it: month before day ("1/2/2020"),
  // ISO ("2020-01-02"), month names ("January 2, 2020", "2-Jan-20"), with or
  // without a time ("3:04 PM", "15:04:05"). Null when it is no date.
  function parseDateText(text) {
    let rest = text.trim().replace(/T(?=\d{1,2}:)/, " ");
    if (rest === "") return null;
    let seconds = 0;
    let hasTime = false;
    const time = findTime(rest);
    if (time) {
      seconds = time.seconds;
      hasTime = true;
      rest = rest.slice(0, time.index) + " " + rest.slice(time.index + time.length);
    }
    const tokens = rest.match(/[A-Za-z]+|\d+|[^\sA-Za-z\d]/g) || [];
    const numbers = [];
    let month = 0;
    let monthFirst = false;
    for (const token of tokens) {
      if (/^\d+$/.test(token)) numbers.push(token);
      else if (/^[A-Za-z]+$/.test(token)) {
        const m = monthOfName(token);
        if (m && !month) {
          month = m;
          monthFirst = numbers.length === 0;
        } else if (!isWeekdayName(token)) return null;
      } else if (!/^[\/\-.,]$/.test(token)) return null;
    }
    if (numbers.length === 0 && !month) return hasTime ? seconds / 86400 : null;
    const days = month ? namedMonthDay(numbers, month, monthFirst) : numericDay(numbers);
    return days === null ? null : serialOf(days, seconds);
  }

  // "3:04:05 PM", "15:04", "3 PM": a time needs a colon or AM/PM.
  function findTime(text) {
    const match = [...text.matchAll(TIME_PATTERN)].find((m) => m[2] !== undefined || m[4] !== undefined);
    if (!match) return null;
    let hour = Number(match[1]);
    const minute = Number(match[2] || 0);
    const second = Number(match[3] || 0);
    if (match[4]) {
      if (hour > 12) return null;
      const pm = /^p/i.test(match[4]);
      hour = (hour % 12) + (pm ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) return null;
    return { seconds: hour * 3600 + minute * 60 + second, index: match.index, length: match[0].length };
  }

  function numericDay(numbers) {
    if (numbers.length < 2 || numbers.length > 3) return null;
    const values = numbers.map(Number);
    let year;
    let month;
    let day;
    if (numbers[0].length > 2) [year, month, day] = values;
    else if (numbers.length === 3) [month, day, year] = values;
    else if (values[1] > 31) {
      [month, year, day] = [values[0], values[1], 1];
    } else {
      [month, day, year] = [values[0], values[1], currentYear()];
    }
    const digits = numbers.length === 3 && numbers[0].length <= 2 ? numbers[2].length : 4;
    // A "month" above 12 that fits as a day is read the other way round.
    if (month > 12 && day <= 12) [month, day] = [day, month];
    return validDay(fullYear(year, digits), month, day);
  }

  function namedMonthDay(numbers, month, monthFirst) {
    if (numbers.length > 2) return null;
    let day = 1;
    let year = currentYear();
    let digits = 4;
    if (numbers.length === 1) {
      if (Number(numbers[0]) > 31 || numbers[0].length > 2) year = Number(numbers[0]);
      else day = Number(numbers[0]);
    } else if (numbers.length === 2) {
      const yearIndex = numbers[0].length > 2 || (!monthFirst && Number(numbers[1]) <= 31 && Number(numbers[0]) > 31) ? 0 : 1;
      year = Number(numbers[yearIndex]);
      digits = numbers[yearIndex].length;
      day = Number(numbers[1 - yearIndex]);
    }
    return validDay(fullYear(year, digits), month, day);
  }

  function validDay(year, month, day) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
    if (year < 100 || year > 9999) return null;
    return dayNumber(year, month, day);
  }

  function daysInMonth(year, month) {
    if (month === 2) return isLeapYear(year) ? 29 : 28;
    return [4, 6, 9, 11].includes(month) ? 30 : 31;
  }

  function isLeapYear(year) {
    return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
  }

  function currentYear() {
    return new JsDate().getFullYear();
  }

  // VBA's own text for a date: the short date, the long time, or both;
  // midnight shows no time and day 0 shows no date.
  function dateText(serial) {
    const p = dateParts(serial);
    const date = p.month + "/" + p.day + "/" + p.year;
    // Day 0 is "no date": VBA shows the time alone, midnight too.
    if (p.days === 0) return timeText(p);
    return p.seconds === 0 ? date : date + " " + timeText(p);
  }

  function timeText(p) {
    const hour12 = p.hour % 12 === 0 ? 12 : p.hour % 12;
    return hour12 + ":" + pad2(p.minute) + ":" + pad2(p.second) + (p.hour < 12 ? " AM" : " PM");
  }

  function pad2(n) {
    return JsString(n).padStart(2, "0");
  }

  // --------------------------------------------------------------- strings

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
    const mode = compareMode(compare);
    const x = foldCase(toText(a), mode);
    const y = foldCase(toText(b), mode);
    return x < y ? -1 : x > y ? 1 : 0;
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
  function Like(s, pattern) {
    if (isNullValue(s) || isNullValue(pattern)) return null;
    return likeExpression(toText(pattern)).test(toText(s));
  }

  function likeExpression(pattern) {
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
      return new RegExp("^" + source + "$");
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

  // ---------------------------------------------------------------- Format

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

  // -------------------------------------------------- conversion and types

  function CStr(v) {
    return toText(v);
  }

  function CInt(v) {
    return toInteger(v);
  }

  function CLng(v) {
    return toLong(v);
  }

  function CByte(v) {
    return toWhole(v, 0, 255);
  }

  function CDbl(v) {
    return toNumber(v);
  }

  // A Single keeps about 7 significant digits.
  function CSng(v) {
    const x = toNumber(v);
    if (Math.abs(x) > 3.402823466e38) raise(6);
    return Number(x.toPrecision(7));
  }

  // Currency has four decimals, rounded half to even.
  function CCur(v) {
    const x = roundDecimal(toNumber(v), 4, true);
    if (Math.abs(x) > 922337203685477.5807) raise(6);
    return x;
  }

  function CBool(v) {
    return toBoolean(v);
  }

  function CDate(v) {
    return toDate(v);
  }

  function CVar(v) {
    return scalar(v);
  }

  function IsNumeric(v) {
    const x = scalar(v);
    switch (typeof x) {
      case "number":
      case "boolean":
      case "undefined":
        return true;
      case "string":
        return parseNumberText(x) !== null;
    }
    return false;
  }

  function IsEmpty(v) {
    return scalar(v) === undefined;
  }

  function IsNull(v) {
    return scalar(v) === null;
  }

  function IsMissing(v) {
    return v === undefined;
  }

  // Nothing is null here, like Null, so it does not count as an object.
  function IsObject(v) {
    const x = scalar(v);
    if (x === null || isVbaArray(x) || x instanceof VbaDate) return false;
    return typeof x === "object" || typeof x === "function";
  }

  function IsArray(v) {
    return isVbaArray(v);
  }

  function IsDate(v) {
    const x = scalar(v);
    if (x instanceof VbaDate || x instanceof JsDate) return true;
    return typeof x === "string" && parseDateText(x) !== null;
  }

  const vbEmpty = 0, vbNull = 1, vbInteger = 2, vbLong = 3, vbSingle = 4, vbDouble = 5,
    vbCurrency = 6, vbDate = 7, vbString = 8, vbObject = 9, vbError = 10, vbBoolean = 11,
    vbVariant = 12, vbDataObject = 13, vbDecimal = 14, vbByte = 17, vbLongLong = 20, vbArray = 8192;

  // JavaScript has one number type: whole numbers count as Integer or
  // Long by their size, the rest as Double.
  function numberType(x) {
    if (!Number.isInteger(x)) return vbDouble;
    if (x >= -32768 && x <= 32767) return vbInteger;
    return x >= -2147483648 && x <= 2147483647 ? vbLong : vbDouble;
  }

  function VarType(v) {
    const x = scalar(v);
    if (x === undefined) return vbEmpty;
    if (x === null) return vbNull;
    if (typeof x === "number") return numberType(x);
    if (typeof x === "string") return vbString;
    if (typeof x === "boolean") return vbBoolean;
    if (x instanceof VbaDate || x instanceof JsDate) return vbDate;
    if (isVbaArray(x)) return vbArray + vbVariant;
    return vbObject;
  }

  const TYPE_NAMES = new Map([[vbEmpty, "Empty"], [vbNull, "Null"], [vbInteger, "Integer"], [vbLong, "Long"],
    [vbDouble, "Double"], [vbString, "String"], [vbBoolean, "Boolean"], [vbDate, "Date"], [vbArray + vbVariant, "Variant()"]]);

  function TypeName(v) {
    const x = scalar(v);
    const type = VarType(x);
    if (type !== vbObject) return TYPE_NAMES.get(type);
    if (x === Err) return "ErrObject";
    const constructor = Object.getPrototypeOf(x) && Object.getPrototypeOf(x).constructor;
    return constructor && constructor !== Object && constructor.name ? constructor.name : "Object";
  }

  // ------------------------------------------------------------------ math

  function nullOr(v, f) {
    return isNullValue(v) ? null : f(toNumber(v));
  }

  function Abs(v) {
    return nullOr(v, Math.abs);
  }

  // Int rounds down, Fix towards zero: Int(-8.4) is -9, Fix(-8.4) is -8.
  function Int(v) {
    return nullOr(v, Math.floor);
  }

  function Fix(v) {
    return nullOr(v, Math.trunc);
  }

  // Round rounds half to even: Round(2.5) is 2, Round(3.5) is 4.
  function Round(v, places) {
    const digits = places === undefined ? 0 : toLong(places);
    if (digits < 0) raise(5);
    return nullOr(v, (x) => roundDecimal(x, digits, true));
  }

  function Sgn(v) {
    return nullOr(v, (x) => (x > 0 ? 1 : x < 0 ? -1 : 0));
  }

  function Sqr(v) {
    return nullOr(v, (x) => (x < 0 ? raise(5) : Math.sqrt(x)));
  }

  function Log(v) {
    return nullOr(v, (x) => (x <= 0 ? raise(5) : Math.log(x)));
  }

  function finite(x) {
    if (!Number.isFinite(x)) raise(6);
    return x;
  }

  function Exp(v) {
    return nullOr(v, (x) => finite(Math.exp(x)));
  }

  // The converter writes a ^ b as exp(a, b); with one argument it is e^x.
  function exp(base, power) {
    if (power === undefined) return Exp(base);
    if (isNullValue(base) || isNullValue(power)) return null;
    const b = toNumber(base);
    const p = toNumber(power);
    if ((b < 0 && !Number.isInteger(p)) || (b === 0 && p < 0)) raise(5);
    return finite(Math.pow(b, p));
  }

  function Sin(v) {
    return nullOr(v, Math.sin);
  }

  function Cos(v) {
    return nullOr(v, Math.cos);
  }

  function Tan(v) {
    return nullOr(v, Math.tan);
  }

  function Atn(v) {
    return nullOr(v, Math.atan);
  }

  // VBA's generator: x = (x * 1140671485 + 12820163) mod 2^24, starting at
  // 327680, so a program that never calls Randomize sees the same numbers
  // as in VBA (0.7055475, 0.533424, …).
  const random = { seed: 327680 };
  const RND_MASK = 0xffffff;

  function nextSeed(seed) {
    return Number((BigInt(seed) * 1140671485n + 12820163n) & BigInt(RND_MASK));
  }

  // Rnd(): next number; Rnd(0): the last one again; Rnd(negative n): the
  // same number for the same n, restarting the sequence from it.
  function rnd(number) {
    const n = number === undefined ? 1 : toNumber(number);
    if (n < 0) {
      const bits = singleBits(n);
      random.seed = (bits + (bits >>> 24)) & RND_MASK;
    }
    if (n !== 0) random.seed = nextSeed(random.seed);
    return random.seed / 0x1000000;
  }

  function singleBits(x) {
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat32(0, x);
    return view.getUint32(0);
  }

  // Randomize n mixes the high half of n as a Double into the middle of
  // the seed; Rnd(-1) right before it makes the sequence repeatable.
  function Randomize(number) {
    const n = number === undefined ? secondsSinceMidnight() : toNumber(number);
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, n);
    const high = view.getUint32(0);
    const mixed = (((high & 0xffff) ^ (high >>> 16)) << 8) & 0xffff00;
    random.seed = (random.seed & 0xff) | mixed;
  }

  // ----------------------------------------------------------------- dates

  function secondsSinceMidnight() {
    const now = new JsDate();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
  }

  function now() {
    const t = new JsDate();
    t.setMilliseconds(0);
    return dateOf(serialFromJsDate(t));
  }

  function today() {
    return dateOf(Math.trunc(now().serial));
  }

  function time() {
    return dateOf(Math.round(secondsSinceMidnight()) % 86400 / 86400);
  }

  // Months and days outside their range carry over: DateSerial(2020, 13, 0)
  // is 12/31/2020.
  function DateSerial(year, month, day) {
    const y = toLong(year);
    const days = dayNumber(fullYear(y, y < 100 && y >= 0 ? 2 : 4), toLong(month), toLong(day));
    if (days < FIRST_SERIAL || days > LAST_SERIAL) raise(5);
    return dateOf(days);
  }

  function TimeSerial(hour, minute, second) {
    const seconds = toLong(hour) * 3600 + toLong(minute) * 60 + toLong(second);
    const days = Math.floor(seconds / 86400);
    return dateOf(serialOf(days, seconds - days * 86400));
  }

  function DateValue(v) {
    return dateOf(Math.trunc(serialOfValue(v)));
  }

  function TimeValue(v) {
    const p = dateParts(serialOfValue(v));
    return dateOf(p.seconds / 86400);
  }

  function partOf(v, name) {
    return isNullValue(v) ? null : dateParts(serialOfValue(v))[name];
  }

  function Year(v) {
    return partOf(v, "year");
  }

  function Month(v) {
    return partOf(v, "month");
  }

  function Day(v) {
    return partOf(v, "day");
  }

  function Hour(v) {
    return partOf(v, "hour");
  }

  function Minute(v) {
    return partOf(v, "minute");
  }

  function Second(v) {
    return partOf(v, "second");
  }

  // firstDayOfWeek: vbSunday (1) … vbSaturday (7); 0 means the system's,
  // Sunday on an en-US system.
  function firstDay(firstDayOfWeek) {
    const f = firstDayOfWeek === undefined ? 1 : toLong(firstDayOfWeek);
    if (f < 0 || f > 7) raise(5);
    return f === 0 ? 1 : f;
  }

  function weekdayFrom(days, firstDayOfWeek) {
    return ((weekdayIndex(days) - (firstDay(firstDayOfWeek) - 1) + 7) % 7) + 1;
  }

  function Weekday(v, firstDayOfWeek) {
    if (isNullValue(v)) return null;
    return weekdayFrom(dateParts(serialOfValue(v)).days, firstDayOfWeek);
  }

  function MonthName(month, abbreviate) {
    const m = toLong(month);
    if (m < 1 || m > 12) raise(5);
    const name = MONTH_NAMES[m - 1];
    return abbreviate !== undefined && toBoolean(abbreviate) ? name.slice(0, 3) : name;
  }

  function WeekdayName(weekday, abbreviate, firstDayOfWeek) {
    const w = toLong(weekday);
    if (w < 1 || w > 7) raise(5);
    const name = WEEKDAY_NAMES[(w - 1 + firstDay(firstDayOfWeek) - 1) % 7];
    return abbreviate !== undefined && toBoolean(abbreviate) ? name.slice(0, 3) : name;
  }

  // Week 1 holds 1 January (vbFirstJan1), or is the first with four days
  // of the year (vbFirstFourDays), or the first whole week (vbFirstFullWeek).
  function weekOneStart(year, firstDayOfWeek, firstWeekOfYear) {
    const jan1 = dayNumber(year, 1, 1);
    const offset = weekdayFrom(jan1, firstDayOfWeek) - 1;
    const rule = firstWeekOfYear === undefined || toLong(firstWeekOfYear) === 0 ? 1 : toLong(firstWeekOfYear);
    if (rule < 1 || rule > 3) raise(5);
    if (rule === 1 || offset === 0) return jan1 - offset;
    return rule === 2 && offset <= 3 ? jan1 - offset : jan1 - offset + 7;
  }

  function weekOfYear(days, firstDayOfWeek, firstWeekOfYear) {
    const year = dateParts(days).year;
    let start = weekOneStart(year, firstDayOfWeek, firstWeekOfYear);
    if (days < start) start = weekOneStart(year - 1, firstDayOfWeek, firstWeekOfYear);
    return Math.floor((days - start) / 7) + 1;
  }

  function intervalOf(interval) {
    const name = toText(interval).toLowerCase();
    if (!["yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"].includes(name)) raise(5);
    return name;
  }

  function DatePart(interval, v, firstDayOfWeek, firstWeekOfYear) {
    const name = intervalOf(interval);
    if (isNullValue(v)) return null;
    const p = dateParts(serialOfValue(v));
    switch (name) {
      case "yyyy": return p.year;
      case "q": return Math.ceil(p.month / 3);
      case "m": return p.month;
      case "y": return p.days - dayNumber(p.year, 1, 1) + 1;
      case "d": return p.day;
      case "w": return weekdayFrom(p.days, firstDayOfWeek);
      case "ww": return weekOfYear(p.days, firstDayOfWeek, firstWeekOfYear);
      case "h": return p.hour;
      case "n": return p.minute;
      case "s": return p.second;
    }
  }

  // Adding months keeps the day where it can and otherwise takes the last
  // day of the month: one month after 1/31/1995 is 2/28/1995.
  function DateAdd(interval, number, v) {
    const name = intervalOf(interval);
    const n = roundHalfEven(toNumber(number));
    const p = dateParts(serialOfValue(v));
    const months = { yyyy: 12, q: 3, m: 1 }[name];
    if (months) {
      const total = p.year * 12 + p.month - 1 + n * months;
      const year = Math.floor(total / 12);
      const month = total - year * 12 + 1;
      if (year < 100 || year > 9999) raise(5);
      const days = dayNumber(year, month, Math.min(p.day, daysInMonth(year, month)));
      return dateOf(serialOf(days, p.seconds));
    }
    const seconds = { y: 86400, d: 86400, w: 86400, ww: 604800, h: 3600, n: 60, s: 1 }[name];
    const absolute = p.days * 86400 + p.seconds + n * seconds;
    const days = Math.floor(absolute / 86400);
    const serial = serialOf(days, absolute - days * 86400);
    if (serial < FIRST_SERIAL || serial > LAST_SERIAL) raise(5);
    return dateOf(serial);
  }

  // DateDiff counts the boundaries crossed between the two dates: years,
  // months, midnights, hours …; "w" counts whole weeks, "ww" the first
  // days of a week after date1 up to date2.
  function DateDiff(interval, date1, date2, firstDayOfWeek) {
    const name = intervalOf(interval);
    if (isNullValue(date1) || isNullValue(date2)) return null;
    const a = dateParts(serialOfValue(date1));
    const b = dateParts(serialOfValue(date2));
    const secondsA = a.days * 86400 + a.seconds;
    const secondsB = b.days * 86400 + b.seconds;
    switch (name) {
      case "yyyy": return b.year - a.year;
      case "q": return b.year * 4 + Math.ceil(b.month / 3) - (a.year * 4 + Math.ceil(a.month / 3));
      case "m": return b.year * 12 + b.month - (a.year * 12 + a.month);
      case "y":
      case "d": return b.days - a.days;
      case "w": return Math.trunc((b.days - a.days) / 7);
      case "ww": {
        const shift = (days) => Math.floor((days - (firstDay(firstDayOfWeek) - 1) + 6) / 7);
        return shift(b.days) - shift(a.days);
      }
      case "h": return Math.floor(secondsB / 3600) - Math.floor(secondsA / 3600);
      case "n": return Math.floor(secondsB / 60) - Math.floor(secondsA / 60);
      case "s": return secondsB - secondsA;
    }
  }

  // ---------------------------------------------------------------- arrays

  // Array(…) called as a function is VBA's: an array of its arguments,
  // also for one number. new Array(n) stays JavaScript's.
  function VbaArray(...items) {
    if (new.target) return Reflect.construct(JsArray, items, new.target);
    return indexable(items);
  }

  // Bounds of an array of arrays: dimension 2 is the inner arrays.
  function dimensionOf(list, dimension) {
    const d = dimension === undefined ? 1 : toLong(dimension);
    let items = toArray(scalar(list));
    for (let i = 1; i < d; i++) {
      if (items.length === 0 || !isVbaArray(items[0])) raise(9);
      items = toArray(items[0]);
    }
    if (d < 1) raise(9);
    return items;
  }

  function UBound(list, dimension) {
    return dimensionOf(list, dimension).length - 1;
  }

  function LBound(list, dimension) {
    dimensionOf(list, dimension);
    return 0;
  }

  function Filter(list, match, include, compare) {
    const keep = include === undefined ? true : toBoolean(include);
    const mode = compareMode(compare);
    const wanted = foldCase(toText(match), mode);
    const items = toArray(scalar(list)).map(toText);
    return indexable(items.filter((s) => foldCase(s, mode).includes(wanted) === keep));
  }

  // The array is emptied in place, since JavaScript passes it by reference.
  function Erase(...lists) {
    for (const list of lists) toArray(scalar(list)).length = 0;
  }

  // --------------------------------------------------------------- objects

  // Collections and Dictionaries are functions with their class as
  // prototype, so c(1) and d("key") read items as VBA's c(1) and d("key").
  function callableInstance(prototype, call) {
    const self = function (...args) {
      return call(self, args);
    };
    Object.setPrototypeOf(self, prototype);
    return self;
  }

  const ENTRIES = Symbol("entries");
  const COMPARE = Symbol("compare");

  // The 0-based place in a Collection of an item given by number (1-based)
  // or key.
  function itemPosition(collection, index) {
    const i = scalar(index);
    if (typeof i === "string") {
      const at = keyPosition(collection, i);
      if (at < 0) raise(5);
      return at;
    }
    const n = toLong(i);
    if (n < 1 || n > collection[ENTRIES].length) raise(9);
    return n - 1;
  }

  function keyPosition(collection, name) {
    const key = name.toLowerCase();
    return collection[ENTRIES].findIndex((entry) => entry.key === key);
  }

  // A 1-based list of items with optional keys; keys ignore case.
  class Collection {
    constructor() {
      const self = callableInstance(new.target.prototype, (me, args) => me.Item(...args));
      self[ENTRIES] = [];
      Object.defineProperty(self, "length", { get: () => self[ENTRIES].length });
      return self;
    }

    Add(item, key, before, after) {
      const entries = this[ENTRIES];
      const name = key === undefined ? undefined : toText(key);
      if (name !== undefined && keyPosition(this, name) >= 0) raise(457);
      if (before !== undefined && after !== undefined) raise(5);
      let at = entries.length;
      if (before !== undefined) at = itemPosition(this, before);
      if (after !== undefined) at = itemPosition(this, after) + 1;
      entries.splice(at, 0, { item, key: name === undefined ? undefined : name.toLowerCase() });
    }

    Item(index) {
      return this[ENTRIES][itemPosition(this, index)].item;
    }

    Remove(index) {
      this[ENTRIES].splice(itemPosition(this, index), 1);
    }

    get Count() {
      const n = this[ENTRIES].length;
      return callableValue(() => n);
    }

    *[Symbol.iterator]() {
      for (const entry of [...this[ENTRIES]]) yield entry.item;
    }

    [INSPECT]() {
      return this[ENTRIES].map((entry) => entry.item);
    }
  }

  const vbBinaryCompare = 0;
  const vbTextCompare = 1;
  const vbDatabaseCompare = 2;

  // Keys and items in the order they were added. Keys may be of any type
  // but an array; 1 and "1" are different keys.
  class Dictionary {
    constructor() {
      const self = callableInstance(new.target.prototype, (me, args) => me.Item(...args));
      self[ENTRIES] = new Map();
      self[COMPARE] = vbBinaryCompare;
      return self;
    }

    Add(key, item) {
      const id = keyId(this, key);
      if (this[ENTRIES].has(id)) raise(457);
      this[ENTRIES].set(id, { key: scalar(key), item });
    }

    Exists(key) {
      return this[ENTRIES].has(keyId(this, key));
    }

    // Item(key) reads; reading a missing key adds it with an Empty item.
    // Item(key, value) is d.Item(key) = value: it sets or adds.
    Item(key, ...value) {
      const id = keyId(this, key);
      if (value.length > 0) {
        const entry = this[ENTRIES].get(id);
        if (entry) entry.item = value[0];
        else this[ENTRIES].set(id, { key: scalar(key), item: value[0] });
        return value[0];
      }
      if (!this[ENTRIES].has(id)) this[ENTRIES].set(id, { key: scalar(key), item: undefined });
      return this[ENTRIES].get(id).item;
    }

    // Key(old, new) is d.Key(old) = new: the item keeps its place.
    Key(oldKey, newKey) {
      const oldId = keyId(this, oldKey);
      const newId = keyId(this, newKey);
      if (!this[ENTRIES].has(oldId)) raise(32811);
      if (newId !== oldId && this[ENTRIES].has(newId)) raise(457);
      const renamed = new Map();
      for (const [id, entry] of this[ENTRIES]) {
        if (id === oldId) renamed.set(newId, { key: scalar(newKey), item: entry.item });
        else renamed.set(id, entry);
      }
      this[ENTRIES] = renamed;
    }

    get Keys() {
      return indexable([...this[ENTRIES].values()].map((entry) => entry.key));
    }

    get Items() {
      return indexable([...this[ENTRIES].values()].map((entry) => entry.item));
    }

    get Count() {
      const n = this[ENTRIES].size;
      return callableValue(() => n);
    }

    Remove(key) {
      if (!this[ENTRIES].delete(keyId(this, key))) raise(32811);
    }

    RemoveAll() {
      this[ENTRIES].clear();
    }

    // Text compare makes keys ignore case; it can change only while empty.
    get CompareMode() {
      const mode = this[COMPARE];
      return callableValue(() => mode);
    }

    set CompareMode(mode) {
      const m = compareMode(mode);
      if (this[ENTRIES].size > 0) raise(5);
      this[COMPARE] = m;
    }

    // For Each over a Dictionary visits its keys.
    *[Symbol.iterator]() {
      yield* [...this[ENTRIES].values()].map((entry) => entry.key);
    }

    [INSPECT]() {
      return new Map([...this[ENTRIES].values()].map((entry) => [entry.key, entry.item]));
    }
  }

  // The identity of a Dictionary key: strings by text (ignoring case under
  // text compare), dates by serial, numbers by value, objects by reference.
  function keyId(dictionary, key) {
    const k = scalar(key);
    if (isVbaArray(k)) raise(13);
    if (typeof k === "string") return "s:" + (dictionary[COMPARE] === vbBinaryCompare ? k : k.toLowerCase());
    if (k instanceof VbaDate) return "d:" + k.serial;
    return k;
  }

  const Scripting = { Dictionary };

  function CreateObject(progId) {
    if (toText(progId).toLowerCase() === "scripting.dictionary") return new Dictionary();
    raise(429);
  }

  // ----------------------------------------------------------- interaction

  function writeLine(line) {
    root.console.log(line);
  }

  // Debug.Print: a comma moves to the next print zone of 14 columns; a
  // number keeps a blank for its sign and is followed by a blank.
  const PRINT_ZONE = 14;

  function printText(v) {
    const x = scalar(v);
    if (typeof x === "number") return (x < 0 ? "" : " ") + numberText(x) + " ";
    if (x === null) return "Null";
    return toText(x);
  }

  const Debug = {
    Print(...items) {
      let line = "";
      items.forEach((item, i) => {
        if (i > 0) line = line.padEnd((Math.floor(line.length / PRINT_ZONE) + 1) * PRINT_ZONE, " ");
        line += printText(item);
      });
      writeLine(line);
    },
    Assert() {},
  };

  const vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5;
  const vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;
  const MSGBOX_BUTTONS = [[vbOK], [vbOK, vbCancel], [vbAbort, vbRetry, vbIgnore], [vbYes, vbNo, vbCancel], [vbYes, vbNo], [vbRetry, vbCancel]];

  function hasDialogs() {
    return typeof root.alert === "function" && typeof root.confirm === "function" && typeof root.document === "object";
  }

  // The title is not shown. In a browser: alert for OK only, otherwise confirm, whose OK is the
  // first button and Cancel the last. Elsewhere the prompt is printed and
  // the default button is the answer, so scripts run unattended.
  function MsgBox(prompt, buttons, title) {
    const text = toText(prompt);
    const style = buttons === undefined ? 0 : toLong(buttons);
    const choices = MSGBOX_BUTTONS[style & 7] || MSGBOX_BUTTONS[0];
    if (!hasDialogs()) {
      writeLine(text);
      return choices[(style >> 8) & 3] || choices[0];
    }
    if (choices.length === 1) {
      root.alert(text);
      return vbOK;
    }
    return root.confirm(text) ? choices[0] : choices[choices.length - 1];
  }

  // Cancel in a browser returns "", as in VBA.
  function InputBox(prompt, title, defaultValue) {
    const text = toText(prompt);
    const answer = defaultValue === undefined ? "" : toText(defaultValue);
    if (!hasDialogs()) {
      writeLine(text);
      return answer;
    }
    const reply = root.prompt(text, answer);
    return reply === null ? "" : reply;
  }

  function IIf(condition, whenTrue, whenFalse) {
    return toBoolean(condition) ? whenTrue : whenFalse;
  }

  function Choose(index, ...choices) {
    const i = Math.trunc(toNumber(index));
    return i >= 1 && i <= choices.length ? choices[i - 1] : null;
  }

  function Switch(...pairs) {
    for (let i = 0; i + 1 < pairs.length; i += 2) if (toBoolean(pairs[i])) return pairs[i + 1];
    return null;
  }

  function DoEvents() {
    return 0;
  }

  // ------------------------------------------------ String, Array and Date

  // VBA's String, Array and Date share their names with JavaScript's
  // constructors. The replacements keep new String/Array/Date(…), the static
  // methods, instanceof and String(x) working as before; only what
  // JavaScript has no use for becomes VBA's: String(n, character),
  // Array(…) called without new, and Date read as a value or called.
  function keepConstructor(wrapper, original) {
    for (const key of Reflect.ownKeys(original)) {
      if (key === "length" || key === "name" || key === "prototype") continue;
      Object.defineProperty(wrapper, key, Reflect.getOwnPropertyDescriptor(original, key));
    }
    Object.defineProperty(wrapper, "name", { value: original.name });
    wrapper.prototype = original.prototype;
    wrapper[ORIGINAL] = original;
    return wrapper;
  }

  function VbaString(...args) {
    if (new.target) return Reflect.construct(JsString, args, new.target);
    if (args.length >= 2) return repeatCharacter(args[0], args[1]);
    return args.length === 0 ? "" : JsString(args[0]);
  }

  // Date, read as a value or called, is today (x = Date; Date + 1).
  function VbaDateFunction(...args) {
    if (new.target) return Reflect.construct(JsDate, args, new.target);
    return today();
  }

  keepConstructor(VbaString, JsString);
  keepConstructor(VbaArray, JsArray);
  keepConstructor(VbaDateFunction, JsDate);
  VbaDateFunction[SCALAR] = today;
  VbaDateFunction.valueOf = () => today().serial;
  VbaDateFunction[Symbol.toPrimitive] = (hint) => (hint === "string" ? dateText(today().serial) : today().serial);

  // ---------------------------------------------------------------- events

  // The objects listening to each source's events, as [listener, field]
  // pairs in the order they began to listen.
  const listeners = new WeakMap();

  // "Private WithEvents src As Source" in a class: the field becomes an
  // accessor, and assigning it makes the object listen to the source
  // assigned (and no longer to the one before).
  function WithEvents(listener, field) {
    let source = null;
    const pairs = (object) => {
      if (!listeners.has(object)) listeners.set(object, []);
      return listeners.get(object);
    };
    Object.defineProperty(listener, field, {
      get: () => source,
      set: (value) => {
        if (source) {
          const list = pairs(source);
          const at = list.findIndex(([l, f]) => l === listener && f === field);
          if (at >= 0) list.splice(at, 1);
        }
        source = value === undefined ? null : value;
        if (source !== null && typeof source === "object") pairs(source).push([listener, field]);
      },
      enumerable: true,
      configurable: true,
    });
  }

  // "RaiseEvent Changed(1)": each listener's handler named after its field
  // and the event (src_Changed) is called, in the order they listen.
  function RaiseEvent(source, event, ...args) {
    for (const [listener, field] of [...(listeners.get(source) || [])]) {
      const handler = listener[field + "_" + event];
      if (typeof handler === "function") handler.apply(listener, args);
    }
  }

  // ------------------------------------------------------------- constants

  const constants = {
    True: true,
    False: false,
    Null: null,
    Empty: undefined,
    Nothing: null,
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
    vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel,
    vbCritical: 16,
    vbQuestion: 32,
    vbExclamation: 48,
    vbInformation: 64,
    vbDefaultButton1: 0,
    vbDefaultButton2: 256,
    vbDefaultButton3: 512,
    vbDefaultButton4: 768,
    vbApplicationModal: 0,
    vbSystemModal: 4096,
    vbMsgBoxHelpButton: 16384,
    vbMsgBoxSetForeground: 65536,
    vbMsgBoxRight: 524288,
    vbMsgBoxRtlReading: 1048576,
    vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo,
    vbBinaryCompare, vbTextCompare, vbDatabaseCompare,
    vbUseSystemDayOfWeek: 0,
    vbObjectError: -2147221504,
    vbSunday: 1,
    vbMonday: 2,
    vbTuesday: 3,
    vbWednesday: 4,
    vbThursday: 5,
    vbFriday: 6,
    vbSaturday: 7,
    vbUseSystem: 0,
    vbFirstJan1: 1,
    vbFirstFourDays: 2,
    vbFirstFullWeek: 3,
    vbGeneralDate: 0,
    vbLongDate: 1,
    vbShortDate: 2,
    vbLongTime: 3,
    vbShortTime: 4,
    vbUpperCase, vbLowerCase, vbProperCase,
    vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString,
    vbObject, vbError, vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbLongLong, vbArray,
    vbBlack: 0x0,
    vbRed: 0xff,
    vbGreen: 0xff00,
    vbYellow: 0xffff,
    vbBlue: 0xff0000,
    vbMagenta: 0xff00ff,
    vbCyan: 0xffff00,
    vbWhite: 0xffffff,
  };

  // ------------------------------------------------------------ the names

  const functions = {
    // strings
    Len, Left, Right, Mid, InStr, InStrRev, Replace, Split, Join, Trim, LTrim, RTrim, UCase, LCase,
    Space, String: VbaString, StrComp, StrReverse, StrConv, Chr, ChrW, Asc, AscW, Val, Str, Hex, Oct,
    Like, Format,
    // conversion and information
    CStr, CInt, CLng, CByte, CDbl, CSng, CCur, CBool, CDate, CVar, IsNumeric, IsEmpty, IsNull,
    IsObject, IsArray, IsDate, IsMissing, TypeName, VarType,
    // math
    Abs, Int, Fix, Round, Sgn, Sqr, Exp, exp, Log, Sin, Cos, Tan, Atn, Randomize,
    // dates
    Date: VbaDateFunction, DateSerial, TimeSerial, DateAdd, DateDiff, DatePart, DateValue, TimeValue,
    Year, Month, Day, Hour, Minute, Second, Weekday, MonthName, WeekdayName,
    // arrays
    Array: VbaArray, UBound, LBound, Filter, Erase,
    // objects
    Collection, Dictionary, Scripting, CreateObject,
    // interaction
    Debug, MsgBox, InputBox, Err, IIf, Choose, Switch, DoEvents,
    VbaDate, VbaError,
    // events of class modules
    WithEvents, RaiseEvent,
  };

  // Names ending in "$" are the String-typed twins of these functions.
  const STRING_TWINS = ["Left", "Right", "Mid", "Trim", "LTrim", "RTrim", "UCase", "LCase", "Space",
    "String", "Chr", "ChrW", "Str", "Hex", "Oct", "Format"];

  // Read without parentheses in VBA, so evaluated on every read.
  const readings = {
    Now: now,
    Time: time,
    Timer: () => callableValue(secondsSinceMidnight),
    Rnd: () => callableValue(() => rnd(), (...args) => rnd(...args)),
    Date$: () => formatDate(today().serial, "mm-dd-yyyy"),
    Time$: () => formatDate(time().serial, "hh:mm:ss"),
  };

  const descriptors = {};
  const addValue = (name, value) => {
    descriptors[name] = { value, writable: true, configurable: true, enumerable: true };
  };
  for (const [name, value] of Object.entries(constants)) addValue(name, value);
  for (const [name, value] of Object.entries(functions)) addValue(name, value);
  for (const name of STRING_TWINS) addValue(name + "$", functions[name]);
  for (const [name, get] of Object.entries(readings)) descriptors[name] = { get, configurable: true, enumerable: true };

  const api = Object.defineProperties({}, descriptors);
  for (const descriptor of Object.values(descriptors)) descriptor.enumerable = false;
  Object.defineProperties(root, descriptors);
  if (typeof module === "object" && module && module.exports) module.exports = api;
})();

// The names for `import { Mid } from`: Node reads the names of a CommonJS
// module from an assignment like this one, which never runs. Keep it in
// step with the names above (a test compares them). The names VBA reads
// without parentheses (Now, Timer, Rnd …) are left out: imported, they
// would keep the value they had at the import.
0 && (module.exports = {
  True, False, Null, Empty, Nothing, vbCrLf, vbCr, vbLf, vbNewLine, vbTab, vbNullString, vbNullChar,
  vbBack, vbFormFeed, vbVerticalTab, vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel,
  vbYesNo, vbRetryCancel, vbCritical, vbQuestion, vbExclamation, vbInformation, vbDefaultButton1,
  vbDefaultButton2, vbDefaultButton3, vbDefaultButton4, vbApplicationModal, vbSystemModal,
  vbMsgBoxHelpButton, vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading, vbOK, vbCancel,
  vbAbort, vbRetry, vbIgnore, vbYes, vbNo, vbBinaryCompare, vbTextCompare, vbDatabaseCompare,
  vbUseSystemDayOfWeek, vbObjectError, vbSunday, vbMonday, vbTuesday, vbWednesday, vbThursday,
  vbFriday, vbSaturday, vbUseSystem, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek, vbGeneralDate,
  vbLongDate, vbShortDate, vbLongTime, vbShortTime, vbUpperCase, vbLowerCase, vbProperCase, vbEmpty,
  vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbObject, vbError,
  vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbLongLong, vbArray, vbBlack, vbRed,
  vbGreen, vbYellow, vbBlue, vbMagenta, vbCyan, vbWhite, Len, Left, Right, Mid, InStr, InStrRev,
  Replace, Split, Join, Trim, LTrim, RTrim, UCase, LCase, Space, String, StrComp, StrReverse,
  StrConv, Chr, ChrW, Asc, AscW, Val, Str, Hex, Oct, Like, Format, CStr, CInt, CLng, CByte, CDbl,
  CSng, CCur, CBool, CDate, CVar, IsNumeric, IsEmpty, IsNull, IsObject, IsArray, IsDate, IsMissing,
  TypeName, VarType, Abs, Int, Fix, Round, Sgn, Sqr, Exp, exp, Log, Sin, Cos, Tan, Atn, Randomize,
  Date, DateSerial, TimeSerial, DateAdd, DateDiff, DatePart, DateValue, TimeValue, Year, Month, Day,
  Hour, Minute, Second, Weekday, MonthName, WeekdayName, Array, UBound, LBound, Filter, Erase,
  Collection, Dictionary, Scripting, CreateObject, Debug, MsgBox, InputBox, Err, IIf, Choose,
  Switch, DoEvents, VbaDate, VbaError, WithEvents, RaiseEvent, Left$, Right$, Mid$, Trim$, LTrim$,
  RTrim$, UCase$, LCase$, Space$, String$, Chr$, ChrW$, Str$, Hex$, Oct$, Format$,
});
