// Values and conversion: how VBA's values live in JavaScript and turn into
// one another.
//   True False Empty Null Nothing    true, false, undefined, null, null
//   CStr CInt CLng CByte CSng CDbl CCur CBool CDate CVar
//                     VBA's conversions: whole numbers round half to even,
//                     Overflow (6) past the type's range, Type mismatch (13)
//                     for text that is no number, Invalid use of Null (94)
//   IsNumeric IsEmpty IsNull IsObject IsArray IsDate IsMissing
//   TypeName VarType  and the vbEmpty … vbArray constants
//   VBA.Missing    an Optional argument left out (IsMissing is true for it
//                  and for undefined); as a value it is VBA's Error value
//   VBA.ByRef(get, set)   a ByRef argument: the callee reads and assigns
//                  p.value, which reads and assigns the caller's variable
//   VBA.ByRefAt(object, key)  the same for an element or a field, the key
//                  taken when the call is made (a[i] of a declared array
//                  is VBA's a(i))
//   VBA.ByVal(value)   a cell of its own, for an argument that is not a
//                  variable (an expression, or a variable in parentheses)
// Inside the runtime: toNumber, toText, toBoolean, toLong … convert as the
// functions above do; numberText writes a number as VBA prints it;
// scalar(v) reads a value written without parentheses (c.Count, Timer).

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

// The value behind a callable value or an object's default member;
// anything else as it is.
function scalar(v) {
  if (typeof v !== "function") return v;
  if (v[SCALAR]) return v[SCALAR]();
  return v[DEFAULT_VALUE] ? v[DEFAULT_VALUE]() : v;
}

function hasDefaultValue(v) {
  return typeof v === "function" && Boolean(v[DEFAULT_VALUE]);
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

// -1, 0 or 1 as x sorts before, with or after y.
function orderOf(x, y) {
  return x < y ? -1 : x > y ? 1 : 0;
}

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

// What exact output passes for an omitted Optional argument: VBA's
// Missing is an Error value, which arithmetic and text refuse (13).
const Missing = Object.freeze({ [INSPECT]: () => "Missing" });

function IsMissing(v) {
  return v === undefined || v === Missing;
}

// Nothing is null here, like Null, so it does not count as an object.
function IsObject(v) {
  if (hasDefaultValue(v)) return true;
  const x = scalar(v);
  if (x === null || x === Missing || isVbaArray(x) || x instanceof VbaDate) return false;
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
  return x === Missing || x instanceof CellError ? vbError : vbObject;
}

const TYPE_NAMES = new Map([[vbEmpty, "Empty"], [vbNull, "Null"], [vbInteger, "Integer"], [vbLong, "Long"],
  [vbDouble, "Double"], [vbString, "String"], [vbBoolean, "Boolean"], [vbDate, "Date"], [vbError, "Error"], [vbArray + vbVariant, "Variant()"]]);

function TypeName(v) {
  const x = hasDefaultValue(v) ? v : scalar(v);
  const type = x === v && hasDefaultValue(v) ? vbObject : VarType(x);
  if (type !== vbObject) return TYPE_NAMES.get(type);
  if (x === Err) return "ErrObject";
  const constructor = Object.getPrototypeOf(x) && Object.getPrototypeOf(x).constructor;
  return constructor && constructor !== Object && constructor.name ? constructor.name : "Object";
}

// ByRef arguments are cells: the callee's parameter is the cell, and
// p.value is the caller's variable, element or field.
function ByRef(get, set) {
  return Object.freeze({
    get value() {
      return get();
    },
    set value(v) {
      set(v);
    },
  });
}

function ByRefAt(object, key) {
  return ByRef(() => object[key], (v) => {
    object[key] = v;
  });
}

function ByVal(value) {
  return { value };
}

const VALUE_NAMES = {
  True: true,
  False: false,
  Null: null,
  Empty: undefined,
  Nothing: null,
  CStr, CInt, CLng, CByte, CDbl, CSng, CCur, CBool, CDate, CVar, IsNumeric, IsEmpty, IsNull,
  IsObject, IsArray, IsDate, IsMissing, TypeName, VarType,
  vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString,
  vbObject, vbError, vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbLongLong, vbArray,
};

// Members of the VBA namespace only: exact output calls them.
const VALUE_MEMBERS = { Missing, ByRef, ByRefAt, ByVal };
