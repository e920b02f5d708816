/*
 * Keeps the names a conversion has seen, placing each declaration in a local or a global store by
 * the current procedure nesting, where zero or below means global. Most lists hold lower-cased
 * names, so their lookups ignore letter case; array names are the exception and compare exactly.
 * Because the declare calls read the nesting when they run, enterSub must come before a
 * procedure's declarations. leaveSub forgets the local stores only on leaving the outermost
 * procedure. exactReference and exactVariable are inverses: one writes a cell parameter as
 * "p.value" or a Static as "Proc.n", and the other recovers the bare name from that text.
 */
#include "expr/PelmoraGlb.h"

#include <algorithm>

#include "base/PelmoraText.h"
#include "expr/PelmoraProjectNames.h"
#include "expr/PelmoraSignatures.h"

namespace {

// Only the searched name is lowered, so each list must already hold lower-case entries, as every
// caller that fills one does.
bool holdsLowered(const std::vector<std::string>& names, const std::string& name) {
  return !names.empty() && std::find(names.begin(), names.end(), asciiLower(name)) != names.end();
}

// A function's own properties, which a Static variable's field must not
// take: "Counter.name" is the function's name and cannot be assigned.
bool isFunctionProperty(const std::string& lowered) {
  // The names are listed in lower case because the caller passes a lowered name, so "toString"
  // matches "tostring".
  for (std::string_view property : {"name", "length", "prototype", "caller", "arguments", "call",
                                    "apply", "bind", "tostring", "constructor", "valueof"})
    if (lowered == property) return true;
  return false;
}

}  // namespace

void TPelmoraGlb::declareName(const std::string& name) {
  if (m_iSubNesting <= 0)
    addGlobalName(name);
  else
    addLocalName(name);
}

// The comparison is exact, so "Arr" is not found where "arr" was declared.
bool TPelmoraGlb::isArrayName(const std::string& name) const {
  return std::find(m_localNames.begin(), m_localNames.end(), name) != m_localNames.end() ||
         std::find(m_globalNames.begin(), m_globalNames.end(), name) != m_globalNames.end();
}

std::string TPelmoraGlb::getWithName() const {
  return m_withNames.empty() ? std::string() : m_withNames.back();
}

void TPelmoraGlb::popWithName() {
  if (!m_withNames.empty()) m_withNames.pop_back();
}

bool TPelmoraGlb::isTypeName(const std::string& name) const {
  const std::string lowered = asciiLower(name);
  // The project's type names are asked only when no local type matches and a project is set.
  return std::any_of(m_typeNames.begin(), m_typeNames.end(),
                     [&](const std::string& type) { return asciiLower(type) == lowered; }) ||
         (m_pProjectNames && m_pProjectNames->isTypeName(name));
}

void TPelmoraGlb::declareVariable(const std::string& name, const std::string& type) {
  auto& types = m_iSubNesting <= 0 ? m_globalTypes : m_localTypes;
  // Redeclaring a name replaces its earlier type rather than keeping both.
  types.insert_or_assign(asciiLower(name), type);
}

const std::string* TPelmoraGlb::getDeclaredType(const std::string& name) const {
  if (m_localTypes.empty() && m_globalTypes.empty()) return nullptr;
  const std::string key = asciiLower(name);
  // The local map is searched first, so a local declaration hides a global one of the same name.
  for (const auto* types : {&m_localTypes, &m_globalTypes}) {
    const auto it = types->find(key);
    if (it != types->end()) return &it->second;
  }
  return nullptr;
}

// Beside the variables' types, under a key that no name can be.
void TPelmoraGlb::declareArrayType(const std::string& name, const std::string& type) {
  // A name cannot begin with "()", so an array's element type shares the variable maps without
  // clashing. It is also placed local or global and cleared as variables are, with array "Arr"
  // stored under "()arr".
  declareVariable("()" + name, type);
}

const std::string* TPelmoraGlb::getArrayType(const std::string& name) const {
  return getDeclaredType("()" + name);
}

void TPelmoraGlb::addByRefParameter(const std::string& name) {
  m_byRefParameters.push_back(asciiLower(name));
}

bool TPelmoraGlb::takeByRefParameter(const std::string& name) {
  if (m_byRefParameters.empty()) return false;
  const auto it = std::find(m_byRefParameters.begin(), m_byRefParameters.end(), asciiLower(name));
  if (it == m_byRefParameters.end()) return false;
  // The name is erased, so a second call for the same parameter returns false.
  m_byRefParameters.erase(it);
  return true;
}

bool TPelmoraGlb::firstUncheckedOverflow(const std::string& name) {
  std::string lowered = asciiLower(name);
  if (std::find(m_uncheckedOverflows.begin(), m_uncheckedOverflows.end(), lowered) !=
      m_uncheckedOverflows.end())
    return false;
  m_uncheckedOverflows.push_back(std::move(lowered));
  return true;
}

void TPelmoraGlb::leaveSub() {
  // The old value is compared before the decrement, so only a leave from 1 to 0 clears anything.
  // Going from 2 to 1 keeps the locals, and global constants and procedure names always survive.
  if (m_iSubNesting-- != 1) return;
  clearLocalNames();
  m_localTypes.clear();
  m_byRefParameters.clear();
  m_uncheckedOverflows.clear();
  m_cellParameters.clear();
  m_staticVariables.clear();
  m_localConstants.clear();
}

void TPelmoraGlb::declareConstant(const std::string& name) {
  (m_iSubNesting <= 0 ? m_globalConstants : m_localConstants).push_back(asciiLower(name));
}

bool TPelmoraGlb::isConstant(const std::string& name) const {
  return holdsLowered(m_localConstants, name) || holdsLowered(m_globalConstants, name);
}

const TProcedureSignature* TPelmoraGlb::findProcedure(const std::string& name) const {
  return findProcedure(name, m_sProcedureModule);
}

const TProcedureSignature* TPelmoraGlb::findProcedure(const std::string& name,
                                                      const std::string& module) const {
  return m_pProcedures ? m_pProcedures->find(name, module) : nullptr;
}

void TPelmoraGlb::addCellParameter(const std::string& name) {
  m_cellParameters.push_back(asciiLower(name));
}

bool TPelmoraGlb::isCellParameter(const std::string& name) const {
  return holdsLowered(m_cellParameters, name);
}

void TPelmoraGlb::addStaticVariable(const std::string& name) {
  m_staticVariables.push_back(asciiLower(name));
}

bool TPelmoraGlb::isStaticVariable(const std::string& name) const {
  return holdsLowered(m_staticVariables, name);
}

void TPelmoraGlb::addProcedureName(const std::string& name) {
  m_procedureNames.emplace(asciiLower(name), name);
}

const std::string* TPelmoraGlb::getProcedureSpelling(const std::string& name) const {
  if (m_procedureNames.empty()) return nullptr;
  const auto it = m_procedureNames.find(asciiLower(name));
  return it == m_procedureNames.end() ? nullptr : &it->second;
}

std::string TPelmoraGlb::exactReference(const std::string& name) const {
  // In a class module every name is returned unchanged, even a cell parameter or a Static.
  if (m_pClassNames) return name;
  if (isCellParameter(name)) return name + ".value";
  // For procedure "Counter", Static "n" gives "Counter.n" and Static "name" gives "Counter.name_".
  if (isStaticVariable(name))
    return m_sProcedureName + "." + name + (isFunctionProperty(asciiLower(name)) ? "_" : "");
  return name;
}

// The returned view points into `text`, so it lives only as long as the caller's string.
std::string_view TPelmoraGlb::exactVariable(std::string_view text) const {
  if (m_cellParameters.empty() && m_staticVariables.empty()) return {};
  constexpr std::string_view kValue = ".value";
  if (text.ends_with(kValue)) {
    const std::string_view name = text.substr(0, text.size() - kValue.size());
    return isCellParameter(std::string(name)) ? name : std::string_view();
  }
  const std::string& owner = m_sProcedureName;
  // The text must be the owner, a dot and at least one more character. For example,
  // "Counter.name_" drops its "_" because "name" is a function property, and "name" is then
  // checked as a Static.
  if (text.size() > owner.size() + 1 && text.starts_with(owner) && text[owner.size()] == '.') {
    std::string_view name = text.substr(owner.size() + 1);
    if (name.ends_with('_') && isFunctionProperty(asciiLower(name.substr(0, name.size() - 1))))
      name.remove_suffix(1);
    return isStaticVariable(std::string(name)) ? name : std::string_view();
  }
  return {};
}
