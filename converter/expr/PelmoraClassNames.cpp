#include "expr/PelmoraClassNames.h"

#include <algorithm>

#include "base/PelmoraText.h"

void TClassNames::addMember(const TClassMember& member) {
  const auto [it, added] = m_memberIndex.try_emplace(asciiLower(member.sName), m_members.size());
  if (added)
    m_members.push_back(member);
  else if (member.bIndexedSetter)
    m_members[it->second].bIndexedSetter = true;
}

const TClassMember* TClassNames::findMember(const std::string& name) const {
  const auto it = m_memberIndex.find(asciiLower(name));
  return it == m_memberIndex.end() ? nullptr : &m_members[it->second];
}

void TClassNames::addProcedure(int32_t headerLine, TClassProcedure procedure) {
  m_procedures.insert_or_assign(headerLine, std::move(procedure));
}

const TClassProcedure* TClassNames::procedureAt(int32_t headerLine) const {
  const auto it = m_procedures.find(headerLine);
  return it == m_procedures.end() ? nullptr : &it->second;
}

void TClassNames::addDeclaration(int32_t line, std::string text) {
  m_declarations.insert_or_assign(line, std::move(text));
}

const std::string* TClassNames::declarationAt(int32_t line) const {
  const auto it = m_declarations.find(line);
  return it == m_declarations.end() ? nullptr : &it->second;
}

const TClassMember* TClassNames::memberReached(const std::string& name, bool withArguments) const {
  if (m_members.empty()) return nullptr;
  const std::string key = asciiLower(name);
  if (m_pCurrent) {
    const auto& locals = m_pCurrent->lstLocals;
    if (std::find(locals.begin(), locals.end(), key) != locals.end()) return nullptr;
    if (!withArguments && !m_pCurrent->sResult.empty() && asciiLower(m_pCurrent->sResult) == key)
      return nullptr;
  }
  return findMember(name);
}
