#include "expr/PelmoraGlb.h"

#include <algorithm>

#include "base/PelmoraText.h"

void TPelmoraGlb::declareName(const std::string& name) {
  if (m_iSubNesting <= 0)
    addGlobalName(name);
  else
    addLocalName(name);
}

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
  return std::any_of(m_typeNames.begin(), m_typeNames.end(),
                     [&](const std::string& type) { return asciiLower(type) == lowered; });
}

void TPelmoraGlb::declareVariable(const std::string& name, const std::string& type) {
  auto& types = m_iSubNesting <= 0 ? m_globalTypes : m_localTypes;
  types.insert_or_assign(asciiLower(name), type);
}

const std::string* TPelmoraGlb::getDeclaredType(const std::string& name) const {
  if (m_localTypes.empty() && m_globalTypes.empty()) return nullptr;
  const std::string key = asciiLower(name);
  for (const auto* types : {&m_localTypes, &m_globalTypes}) {
    const auto it = types->find(key);
    if (it != types->end()) return &it->second;
  }
  return nullptr;
}

// Beside the variables' types, under a key that no name can be.
void TPelmoraGlb::declareArrayType(const std::string& name, const std::string& type) {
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
  m_byRefParameters.erase(it);
  return true;
}

void TPelmoraGlb::leaveSub() {
  if (m_iSubNesting-- != 1) return;
  clearLocalNames();
  m_localTypes.clear();
  m_byRefParameters.clear();
}

void TPelmoraGlb::addProcedureName(const std::string& name) {
  m_procedureNames.emplace(asciiLower(name), name);
}

const std::string* TPelmoraGlb::getProcedureSpelling(const std::string& name) const {
  if (m_procedureNames.empty()) return nullptr;
  const auto it = m_procedureNames.find(asciiLower(name));
  return it == m_procedureNames.end() ? nullptr : &it->second;
}
