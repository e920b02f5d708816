#include "expr/PelmoraProjectNames.h"

#include "base/PelmoraText.h"

namespace {

std::string memberKey(const std::string& module, const std::string& name) {
  return asciiLower(module) + "." + asciiLower(name);
}

}  // namespace

void TProjectNames::add(const TProjectName& name) {
  m_names.try_emplace(asciiLower(name.sName), name);
}

void TProjectNames::addMember(const TProjectName& name) {
  m_members.try_emplace(memberKey(name.sModule, name.sName), name);
}

const TProjectName* TProjectNames::find(const std::string& name) const {
  const auto it = m_names.find(asciiLower(name));
  return it == m_names.end() ? nullptr : &it->second;
}

const TProjectName* TProjectNames::findMember(const std::string& module,
                                              const std::string& name) const {
  const auto it = m_members.find(memberKey(module, name));
  return it == m_members.end() ? nullptr : &it->second;
}

bool TProjectNames::isTypeName(const std::string& name) const {
  const TProjectName* entry = find(name);
  return entry && !entry->bModule && entry->oKind == TPublicNameKind::Type;
}
