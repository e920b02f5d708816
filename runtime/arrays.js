// Arrays: VBA's Array, declared arrays and the array functions.
//   Array(…)    an array of the arguments (new Array(n) stays JavaScript's)
//   UBound LBound (with a dimension) Filter Erase
//   VBA.Dim(start, bound…)   a declared array: each bound is an upper bound
//               (lower 0) or [lower, upper]; the elements start at start,
//               or at what start() makes when it is a function (() => new
//               Invoice() for a Type); no bound: a dynamic array not yet
//               sized. Dim(0, [1, 5], [1, 3]) is Dim a(1 To 5, 1 To 3) As Long
//   VBA.ReDim(a, start, bound…)          new bounds, elements cleared
//   VBA.ReDimPreserve(a, start, bound…)  the last dimension's upper bound
//               changes, the elements stay; both change a in place (the
//               caller's array too) and return it, or a new array when a
//               is not one of Dim's
//   VBA.Copy(v)  an array copied as VBA copies on assignment; any other
//               value as it is
//   VBA.DimMember(prototype, name, start, bound…)   an array member of a
//               Type: each record gets its own array, made as Dim makes
//               one, when the member is first read
// The arrays the runtime hands out are JavaScript arrays that can also be
// called with an index, parts(i), as VBA indexes them. A declared array
// reads and writes as VBA numbers it: a[5][1] and a(5, 1) are VBA's
// a(5, 1); for…of visits the elements in VBA's order (the first index
// fastest).

// VBA indexes with parentheses, so the converter writes parts(i) for any
// name it did not see declared as an array. The arrays the runtime hands
// out are therefore functions too: parts(i) reads an element, parts()
// is the array itself, and parts[i], parts.length, for…of and the array
// methods reach the JavaScript array behind it.
const backingArrays = new WeakMap();

function indexable(items) {
  const proxy = new Proxy(arrayTarget(() => items), {
    ...arrayTraps(() => items),
    apply: (_target, _this, args) => (args.length === 0 ? proxy : elementAt(items, args)),
    // Being a function, the proxy would vanish from JSON without toJSON.
    get: (_target, key) => (key === INSPECT || key === "toJSON" ? () => items : Reflect.get(items, key)),
    set: (_target, key, value) => Reflect.set(items, key, value),
  });
  backingArrays.set(proxy, items);
  return proxy;
}

// A callable array is a proxy of a function; Node shows the function's
// own inspect, which gives the elements.
function arrayTarget(elements) {
  const target = () => {};
  target[INSPECT] = elements;
  return target;
}

// What a callable array proxy passes on to the JavaScript array behind it.
function arrayTraps(items) {
  return {
    has: (_target, key) => Reflect.has(items(), key),
    deleteProperty: (_target, key) => Reflect.deleteProperty(items(), key),
    ownKeys: () => Reflect.ownKeys(items()),
    getOwnPropertyDescriptor: (_target, key) => {
      const descriptor = Reflect.getOwnPropertyDescriptor(items(), key);
      // A proxy may not claim a fixed property its function target lacks.
      if (descriptor) descriptor.configurable = true;
      return descriptor;
    },
    defineProperty: (_target, key, descriptor) => Reflect.defineProperty(items(), key, descriptor),
    getPrototypeOf: () => JsArray.prototype,
  };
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

function isVbaArray(v) {
  return JsArray.isArray(v) || backingArrays.has(v) || dimensions.has(v);
}

function toArray(v) {
  if (JsArray.isArray(v)) return v;
  const items = backingArrays.get(v);
  if (items) return items;
  const declared = dimensions.get(v);
  if (declared) return declared.items;
  raise(13);
}

// ------------------------------------------------------- declared arrays

// A declared array is one proxy per dimension (a 2-D array's elements
// are its rows). All of them share the array's shape: the bounds of every
// dimension, the elements' start value, and whether ReDim may change it.
// ReDim replaces the shape and the elements behind the same proxy.
const dimensions = new WeakMap(); // proxy → { items, shape, depth }
const INDEX_KEY = /^-?\d+$/;

function Dim(start, ...bounds) {
  return declaredArray({ bounds: bounds.map(boundPair), start, fixed: bounds.length > 0 });
}

function boundPair(bound) {
  const [lower, upper] = JsArray.isArray(bound) ? bound.map(toLong) : [0, toLong(bound)];
  if (upper < lower) raise(9);
  return [lower, upper];
}

function declaredArray(shape) {
  return dimensionProxy(shape, 0, freshItems(shape, 0));
}

function freshItems(shape, depth) {
  if (shape.bounds.length === 0) return [];
  const [lower, upper] = shape.bounds[depth];
  const last = depth === shape.bounds.length - 1;
  return JsArray.from({ length: upper - lower + 1 }, () =>
    last ? startValue(shape.start) : dimensionProxy(shape, depth + 1, freshItems(shape, depth + 1)));
}

// Each record of a Type is an object of its own, so its maker is called
// for each element; a date is callable but is a value.
function startValue(start) {
  return typeof start === "function" && !(start instanceof VbaDate) ? start() : start;
}

function dimensionProxy(shape, depth, items) {
  const state = { items, shape, depth };
  const proxy = new Proxy(arrayTarget(() => plainArrays(state)), {
    ...arrayTraps(() => state.items),
    apply: (_target, _this, args) => (args.length === 0 ? proxy : elementOf(state, args)),
    get: (_target, key) => dimensionProperty(state, key),
    set: (_target, key, value) => {
      if (typeof key !== "string" || !INDEX_KEY.test(key)) return Reflect.set(state.items, key, value);
      // a(1) = x on a 2-D array would replace a row.
      if (state.depth < state.shape.bounds.length - 1) raise(9);
      state.items[position(state, key)] = value;
      return true;
    },
  });
  dimensions.set(proxy, state);
  return proxy;
}

function dimensionProperty(state, key) {
  if (typeof key === "string" && INDEX_KEY.test(key)) return state.items[position(state, key)];
  if (key === Symbol.iterator) return () => inVbaOrder(state)[Symbol.iterator]();
  if (key === INSPECT || key === "toJSON") return () => plainArrays(state);
  const value = Reflect.get(state.items, key);
  // Array methods work on the elements, numbered from 0.
  return typeof value === "function" ? value.bind(state.items) : value;
}

// Where VBA's index of this dimension sits among the items.
function position(state, index) {
  const bounds = state.shape.bounds[state.depth];
  const i = toLong(index);
  if (!bounds || i < bounds[0] || i > bounds[1]) raise(9);
  return i - bounds[0];
}

// a(i, j) needs one index per dimension.
function elementOf(state, indexes) {
  if (indexes.length !== state.shape.bounds.length - state.depth) raise(9);
  let level = state;
  let value;
  for (const index of indexes) {
    value = level.items[position(level, index)];
    level = dimensions.get(value);
  }
  return value;
}

// VBA's order for For Each: the first index changes fastest.
function inVbaOrder(state) {
  if (state.shape.bounds.length - state.depth <= 1) return state.items;
  const rows = state.items.map((row) => inVbaOrder(dimensions.get(row)));
  const elements = [];
  for (let k = 0; k < rows[0].length; k++) for (const row of rows) elements.push(row[k]);
  return elements;
}

function plainArrays(state) {
  const last = state.depth >= state.shape.bounds.length - 1;
  return last ? state.items : state.items.map((row) => plainArrays(dimensions.get(row)));
}

function topDimension(array) {
  const state = dimensions.get(scalar(array));
  return state && state.depth === 0 ? state : null;
}

function ReDim(array, start, ...bounds) {
  const shape = { bounds: bounds.map(boundPair), start, fixed: false };
  const state = topDimension(array);
  if (!state) return declaredArray(shape);
  if (state.shape.fixed) raise(10);
  state.shape = shape;
  state.items = freshItems(shape, 0);
  return array;
}

// Only the last dimension's upper bound may change; new elements start
// at start. An array of Split or Array becomes a declared one.
function ReDimPreserve(array, start, ...bounds) {
  const value = scalar(array);
  if (isVbaArray(value) && !dimensions.has(value)) return ReDimPreserve(declaredList(value), start, ...bounds);
  const state = topDimension(value);
  if (!state || state.shape.bounds.length === 0) return ReDim(value, start, ...bounds);
  if (state.shape.fixed) raise(10);
  const wanted = bounds.map(boundPair);
  const old = state.shape.bounds;
  const last = old.length - 1;
  if (wanted.length !== old.length || wanted.some((pair, d) => pair[0] !== old[d][0] || (d < last && pair[1] !== old[d][1]))) {
    raise(9);
  }
  old[last] = wanted[last];
  state.shape.start = start;
  const count = wanted[last][1] - wanted[last][0] + 1;
  for (const row of lastDimensionRows(state)) {
    row.items.length = Math.min(row.items.length, count);
    while (row.items.length < count) row.items.push(startValue(start));
  }
  return value;
}

// A declared dynamic array holding a plain array's elements.
function declaredList(list) {
  const items = [...toArray(list)];
  const bounds = items.length === 0 ? [] : [[0, items.length - 1]];
  return dimensionProxy({ bounds, start: undefined, fixed: false }, 0, items);
}

function lastDimensionRows(state) {
  if (state.depth === state.shape.bounds.length - 1) return [state];
  return state.items.flatMap((row) => lastDimensionRows(dimensions.get(row)));
}

function Copy(v) {
  const state = dimensions.get(v);
  if (state) {
    const shape = { bounds: state.shape.bounds.slice(state.depth).map((pair) => [...pair]), start: state.shape.start, fixed: false };
    return dimensionProxy(shape, 0, copiedItems(state, shape, 0));
  }
  if (backingArrays.has(v)) return indexable(backingArrays.get(v).map(Copy));
  return JsArray.isArray(v) ? v.map(Copy) : v;
}

function copiedItems(state, shape, depth) {
  if (depth === shape.bounds.length - 1) return state.items.map(Copy);
  return state.items.map((row) => dimensionProxy(shape, depth + 1, copiedItems(dimensions.get(row), shape, depth + 1)));
}

// A member of the prototype that every record of the Type shares until
// the record gets its own value: its own array on the first read.
function DimMember(prototype, name, start, ...bounds) {
  const own = (record, value) =>
    Object.defineProperty(record, name, { value, writable: true, enumerable: true, configurable: true })[name];
  Object.defineProperty(prototype, name, {
    get() {
      return own(this, Dim(start, ...bounds));
    },
    set(value) {
      own(this, value);
    },
    configurable: true,
  });
}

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
  const declared = declaredBounds(list, dimension);
  return declared ? declared[1] : dimensionOf(list, dimension).length - 1;
}

function LBound(list, dimension) {
  const declared = declaredBounds(list, dimension);
  if (declared) return declared[0];
  dimensionOf(list, dimension);
  return 0;
}

// [lower, upper] of a declared array's dimension; null for other arrays.
function declaredBounds(list, dimension) {
  const state = dimensions.get(scalar(list));
  if (!state) return null;
  const d = dimension === undefined ? 1 : toLong(dimension);
  const bounds = state.shape.bounds[state.depth + d - 1];
  if (d < 1 || !bounds) raise(9);
  return bounds;
}

function Filter(list, match, include, compare) {
  const keep = include === undefined ? true : toBoolean(include);
  const mode = compareMode(compare);
  const wanted = foldCase(toText(match), mode);
  const items = toArray(scalar(list)).map(toText);
  return indexable(items.filter((s) => foldCase(s, mode).includes(wanted) === keep));
}

// The array changes in place, since JavaScript passes it by reference: a
// declared fixed array gets fresh elements, any other array is emptied
// (a declared dynamic one loses its bounds).
function Erase(...lists) {
  for (const list of lists) {
    const state = topDimension(list);
    if (!state) toArray(scalar(list)).length = 0;
    else if (state.shape.fixed) state.items = freshItems(state.shape, 0);
    else {
      state.shape = { ...state.shape, bounds: [] };
      state.items = [];
    }
  }
}

keepConstructor(VbaArray, JsArray);

const ARRAY_NAMES = { Array: VbaArray, UBound, LBound, Filter, Erase };

// Members of the VBA namespace only: exact output declares arrays with them.
const ARRAY_MEMBERS = { Dim, ReDim, ReDimPreserve, Copy, DimMember };
