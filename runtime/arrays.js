// Arrays: VBA's Array and the array functions.
//   Array(…)    an array of the arguments (new Array(n) stays JavaScript's)
//   UBound LBound Filter Erase
// The arrays the runtime hands out are JavaScript arrays that can also be
// called with an index, parts(i), as VBA indexes them.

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

function isVbaArray(v) {
  return JsArray.isArray(v) || backingArrays.has(v);
}

function toArray(v) {
  if (JsArray.isArray(v)) return v;
  const items = backingArrays.get(v);
  if (items) return items;
  raise(13);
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

keepConstructor(VbaArray, JsArray);

const ARRAY_NAMES = { Array: VbaArray, UBound, LBound, Filter, Erase };
