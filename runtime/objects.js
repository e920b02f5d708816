// Collections and objects: VBA's Collection, Scripting.Dictionary and
// CreateObject.
//   Collection   1-based items with optional keys (keys ignore case): Add,
//                Item, Remove, Count; c(1) and c("key") read items
//   Dictionary   keys and items in the order added: Add, Exists, Item, Key,
//                Keys, Items, Count, Remove, RemoveAll, CompareMode;
//                d("key") reads an item
//   Scripting    Scripting.Dictionary, as VBA names the class
//   CreateObject("Scripting.Dictionary"); other classes raise error 429
//   VBA.SetItem(x, key…, value)   x(key) = value and x.Item(key) = value
//   VBA.SetMemberItem(o, "Name", key…, value)   o.Name(key) = value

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

// x(k) = v and x.Item(k) = v where only the run knows what x is: an item
// of a Dictionary (set or added), an element of an array held in a
// Variant, or the value of what the default member gives (Cells(r, c) = v
// sets the cell's Value). A Collection's items cannot be assigned (424).
function SetItem(target, ...keysAndValue) {
  const value = keysAndValue.pop();
  const keys = keysAndValue;
  if (target instanceof Dictionary) {
    if (keys.length !== 1) raise(450);
    target.Item(keys[0], value);
    return;
  }
  if (isVbaArray(target)) {
    let row = target;
    for (const key of keys.slice(0, -1)) row = row[toLong(key)];
    row[toLong(keys[keys.length - 1])] = value;
    return;
  }
  if (typeof target !== "function" || target instanceof Collection) raise(424);
  setValue(target(...keys), value);
}

// o.Name(key…) = value: as SetItem on what o.Name holds, or, where Name is
// a method (ws.Range("A1") = 5), on what the method gives for the keys.
function SetMemberItem(object, name, ...keysAndValue) {
  const member = object[name];
  const method = typeof member === "function" && !(member instanceof Dictionary) &&
    !(member instanceof Collection) && !isVbaArray(member);
  if (!method) return SetItem(member, ...keysAndValue);
  const value = keysAndValue.pop();
  setValue(Reflect.apply(member, object, keysAndValue), value);
}

// An object's default member takes the value: a cell's or a range's Value.
function setValue(item, value) {
  if (item === null || (typeof item !== "object" && typeof item !== "function") || !("Value" in item)) raise(424);
  item.Value = value;
}

const OBJECT_NAMES = { Collection, Dictionary, Scripting, CreateObject };
// Members of the VBA namespace only: exact output calls them.
const OBJECT_MEMBERS = { SetItem, SetMemberItem };
