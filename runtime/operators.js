// Operators: VBA's operators where JavaScript's compute something else.
// They are members of the VBA namespace only (VBA.Mod(a, b)), never
// globals: a program may have its own And, Mod or Add.
//   IntDiv(a, b)   a \ b: both rounded half to even to whole numbers, the
//                  quotient cut towards zero; Division by zero (11)
//   Mod(a, b)      a Mod b: rounded the same way; the sign of a
//   Pow(a, b)      a ^ b
//   And Or Xor Eqv Imp (a, b), Not(a)
//                  two Booleans give a Boolean; otherwise both sides become
//                  Longs (True is -1) combined bit by bit; Null as VBA
//   Concat(a, b, …)  a & b & …: each part as VBA writes it, Null and Empty
//                  as ""; Null when every part is Null (Null & Null)
//   Add Sub Mul Div (a, b), Neg(a)
//                  arithmetic on VBA's values: text that reads as a number
//                  counts as one ("1" + 2 is 3, "a" + "b" is "ab"), Empty
//                  is 0, Null gives Null, a date plus or minus a number is
//                  a date, one date minus another is days
//   Eq Ne Lt Gt Le Ge (a, b, textCompare)
//                  True or False, Null when a side is Null; Empty is 0 or
//                  ""; a number against text that reads as a number (or a
//                  date against date text) compares values, against other
//                  text the number is less; textCompare (Option Compare
//                  Text) ignores case
//   Like(s, pattern, textCompare)
//   DateLiteral(text)  #7/1/2024# or #2024-07-01 13:30# as a date; a date
//                  literal is always month, day, year

function IntDiv(a, b) {
  return wholeOperands(a, b, (x, y) => Math.trunc(x / y) || 0);
}

function Mod(a, b) {
  return wholeOperands(a, b, (x, y) => x % y || 0);
}

// \ and Mod round both sides to Longs first; a divisor of 0 is error 11.
function wholeOperands(a, b, operation) {
  if (isNullValue(a) || isNullValue(b)) return null;
  const x = toLong(a);
  const y = toLong(b);
  if (y === 0) raise(11);
  return operation(x, y);
}

// A side of And, Or …: a Boolean stays one, anything else becomes a Long.
function logicalOperand(v) {
  const x = scalar(v);
  if (x === null || typeof x === "boolean") return x;
  return toLong(x);
}

function bits(x) {
  return x === true ? -1 : x === false ? 0 : x;
}

// Combines two sides bit by bit; whenNull gives the result when a side is
// Null, from the other side (itself possibly Null).
function logical(a, b, combine, whenNull) {
  const x = logicalOperand(a);
  const y = logicalOperand(b);
  if (x === null) return whenNull(y);
  if (y === null) return whenNull(x);
  const result = combine(bits(x), bits(y));
  return typeof x === "boolean" && typeof y === "boolean" ? result !== 0 : result;
}

// False And Null is False, 0 And Null is 0; True Or Null is True.
function And(a, b) {
  return logical(a, b, (x, y) => x & y, (other) => (other !== null && bits(other) === 0 ? other : null));
}

function Or(a, b) {
  return logical(a, b, (x, y) => x | y, (other) => (other !== null && bits(other) === -1 ? other : null));
}

function Xor(a, b) {
  return logical(a, b, (x, y) => x ^ y, () => null);
}

function Eqv(a, b) {
  return logical(a, b, (x, y) => ~(x ^ y), () => null);
}

// a Imp b is (Not a) Or b, with Null too: False Imp Null is True.
function Imp(a, b) {
  return Or(Not(a), b);
}

function Not(a) {
  const x = logicalOperand(a);
  if (x === null) return null;
  return typeof x === "boolean" ? !x : ~x;
}

// A chain a & b & c joins as VBA's left to right: Null only when every
// part is Null.
function Concat(...parts) {
  const values = parts.map(scalar);
  if (values.every((v) => v === null)) return null;
  return values.map(joinedText).join("");
}

function joinedText(v) {
  return v === null || v === undefined ? "" : toText(v);
}

function isDateValue(v) {
  return v instanceof VbaDate || v instanceof JsDate;
}

// Empty + v is v itself (a Boolean as a number); two texts are joined; a
// date and a number make a date.
function Add(a, b) {
  const x = scalar(a);
  const y = scalar(b);
  if (x === null || y === null) return null;
  if (x === undefined) return unchangedBesideEmpty(y);
  if (y === undefined) return unchangedBesideEmpty(x);
  if (typeof x === "string" && typeof y === "string") return x + y;
  const sum = toNumber(x) + toNumber(y);
  return isDateValue(x) || isDateValue(y) ? dateOf(sum) : finite(sum);
}

function unchangedBesideEmpty(v) {
  return typeof v === "string" || isDateValue(v) ? v : toNumber(v);
}

function Sub(a, b) {
  const x = scalar(a);
  const y = scalar(b);
  if (x === null || y === null) return null;
  const difference = toNumber(x) - toNumber(y);
  if (isDateValue(x) && isDateValue(y)) return difference;
  return isDateValue(x) || isDateValue(y) ? dateOf(difference) : finite(difference);
}

function Mul(a, b) {
  if (isNullValue(a) || isNullValue(b)) return null;
  return finite(toNumber(a) * toNumber(b));
}

// 0 / 0 is Overflow in VBA, any other number / 0 Division by zero.
function Div(a, b) {
  if (isNullValue(a) || isNullValue(b)) return null;
  const dividend = toNumber(a);
  const divisor = toNumber(b);
  if (divisor === 0) raise(dividend === 0 ? 6 : 11);
  return finite(dividend / divisor);
}

function Neg(a) {
  const x = scalar(a);
  if (x === null) return null;
  const negated = 0 - toNumber(x);
  return isDateValue(x) ? dateOf(negated) : negated;
}

function Eq(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order === 0);
}

function Ne(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order !== 0);
}

function Lt(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order < 0);
}

function Gt(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order > 0);
}

function Le(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order <= 0);
}

function Ge(a, b, textCompare) {
  return comparison(a, b, textCompare, (order) => order >= 0);
}

function comparison(a, b, textCompare, test) {
  const order = valueOrder(scalar(a), scalar(b), textCompare);
  return order === null ? null : test(order);
}

// -1, 0 or 1 as VBA orders two values; null when one is Null.
function valueOrder(x, y, textCompare) {
  if (x === null || y === null) return null;
  const xIsText = typeof x === "string";
  const yIsText = typeof y === "string";
  if (xIsText || yIsText) {
    if (x === undefined || y === undefined || (xIsText && yIsText)) {
      return textOrder(joinedText(x), joinedText(y), textCompare ? vbTextCompare : vbBinaryCompare);
    }
    const value = xIsText ? textAsValueBeside(x, y) : textAsValueBeside(y, x);
    if (value === null) return xIsText ? 1 : -1;
    return xIsText ? orderOf(value, toNumber(y)) : orderOf(toNumber(x), value);
  }
  return orderOf(toNumber(x), toNumber(y));
}

// Text compared with a number reads as a number, with a date as a date
// (or a number); null when it reads as neither.
function textAsValueBeside(text, other) {
  const date = isDateValue(other) ? parseDateText(text) : null;
  return date !== null ? date : parseNumberText(text);
}

function DateLiteral(text) {
  const serial = parseDateText(toText(text));
  if (serial === null) raise(13);
  return dateOf(serial);
}

const OPERATOR_MEMBERS = {
  IntDiv, Mod, Pow: power, And, Or, Xor, Not, Eqv, Imp, Concat, Add, Sub, Mul, Div, Neg,
  Eq, Ne, Lt, Gt, Le, Ge, DateLiteral,
};
