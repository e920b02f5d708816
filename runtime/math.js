// Numbers and math: VBA's math functions and its random numbers.
//   Abs Int Fix Round Sgn Sqr Exp Log Sin Cos Tan Atn
//   exp(a, b)   a ^ b as the default output writes it; exp(x) is Exp(x)
//   Rnd Randomize   VBA's own generator, so a program that never calls
//                   Randomize sees VBA's numbers
// Null in gives Null out; a result past a Double is Overflow (6).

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
function exp(base, exponent) {
  return exponent === undefined ? Exp(base) : power(base, exponent);
}

// VBA's a ^ b: a negative base needs a whole exponent.
function power(base, exponent) {
  if (isNullValue(base) || isNullValue(exponent)) return null;
  const b = toNumber(base);
  const p = toNumber(exponent);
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

const MATH_NAMES = { Abs, Int, Fix, Round, Sgn, Sqr, Exp, exp, Log, Sin, Cos, Tan, Atn, Randomize };

// Read without parentheses in VBA, so evaluated on every read.
const MATH_READINGS = {
  Rnd: () => callableValue(() => rnd(), (...args) => rnd(...args)),
};
