// What every family shares: the global object, JavaScript's own
// constructors (which the runtime replaces by VBA's String, Array and Date)
// and the marks the runtime puts on its values.

const root = globalThis;
// A second load must wrap the originals, not its own wrappers.
const ORIGINAL = Symbol.for("pelmora.original");
const JsArray = root.Array[ORIGINAL] || root.Array;
const JsString = root.String[ORIGINAL] || root.String;
const JsDate = root.Date[ORIGINAL] || root.Date;
// Marks a callable that stands for a plain value (c.Count, Timer, Rnd …).
const SCALAR = Symbol("pelmora.scalar");
// Marks an object whose default member is a value (a Range's Value):
// the runtime's functions read that value, IsObject and TypeName the object.
const DEFAULT_VALUE = Symbol("pelmora.defaultValue");
const INSPECT = Symbol.for("nodejs.util.inspect.custom");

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
