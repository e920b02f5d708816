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

void TPelmoraGlb::leaveSub() {
  if (m_iSubNesting-- == 1) clearLocalNames();
}
