// The names of every family, gathered in one namespace object, VBA. It
// serves VBA's own qualified calls (VBA.Left(s, 2)) and the names that
// exact output calls, which are its members only (VBA.Mod(a, b),
// VBA.Dim(0, 10)); every other name is also defined on globalThis. require
// and import return the namespace.

const NAMES = {
  ...ERROR_NAMES, ...VALUE_NAMES, ...TEXT_NAMES, ...MATH_NAMES, ...DATE_NAMES, ...ARRAY_NAMES,
  ...OBJECT_NAMES, ...INTERACTION_NAMES, ...EVENT_NAMES, ...WORKBOOK_NAMES,
};
const READINGS = { ...MATH_READINGS, ...DATE_READINGS, ...WORKBOOK_READINGS };
const MEMBERS_ONLY = {
  ...ERROR_MEMBERS, ...VALUE_MEMBERS, ...TEXT_MEMBERS, ...ARRAY_MEMBERS, ...OPERATOR_MEMBERS, ...WORKBOOK_MEMBERS,
  ...WORKBOOK_FILE_MEMBERS, ...INTERACTION_MEMBERS, ...HOST_MEMBERS,
};

function valueDescriptors(names) {
  const descriptors = {};
  for (const [name, value] of Object.entries(names)) {
    descriptors[name] = { value, writable: true, configurable: true, enumerable: true };
  }
  return descriptors;
}

const globalDescriptors = valueDescriptors(NAMES);
for (const [name, get] of Object.entries(READINGS)) globalDescriptors[name] = { get, configurable: true, enumerable: true };

const VBA = Object.defineProperties({}, { ...globalDescriptors, ...valueDescriptors(MEMBERS_ONLY) });
globalDescriptors.VBA = { value: VBA, writable: true, configurable: true };
Object.defineProperty(VBA, "VBA", globalDescriptors.VBA);
for (const descriptor of Object.values(globalDescriptors)) descriptor.enumerable = false;
Object.defineProperties(root, globalDescriptors);
if (typeof module === "object" && module && module.exports) module.exports = VBA;
