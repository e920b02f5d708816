#include "core/PelmoraGlb.h"

#include <algorithm>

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
