// The names of every family, defined on globalThis and returned to require
// and import.

const NAMES = {
  ...ERROR_NAMES, ...VALUE_NAMES, ...TEXT_NAMES, ...MATH_NAMES, ...DATE_NAMES, ...ARRAY_NAMES,
  ...OBJECT_NAMES, ...INTERACTION_NAMES,
};
const READINGS = { ...MATH_READINGS, ...DATE_READINGS };

const descriptors = {};
for (const [name, value] of Object.entries(NAMES)) {
  descriptors[name] = { value, writable: true, configurable: true, enumerable: true };
}
for (const [name, get] of Object.entries(READINGS)) descriptors[name] = { get, configurable: true, enumerable: true };

const api = Object.defineProperties({}, descriptors);
for (const descriptor of Object.values(descriptors)) descriptor.enumerable = false;
Object.defineProperties(root, descriptors);
if (typeof module === "object" && module && module.exports) module.exports = api;
