// What the translators know of the other modules of a project: the names
// each module declares publicly, so that a bare name or "Module.Name"
// reaching one of them is spelt as declared and a Function read without
// arguments is called. The project layer fills it before any module is
// translated; the translators only read it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "pelmora/PelmoraProject.h"

struct TProjectName {
  std::string sName;  // as declared
  TPublicNameKind oKind = TPublicNameKind::Variable;
  std::string sModule;   // the module that declares it
  bool bModule = false;  // the name of a standard module itself, not one it declares
};

class TProjectNames {
 public:
  // A public name, reachable from every module; the first of a spelling stays.
  void add(const TProjectName& name);
  // A public name as a member of its module ("Billing.Total").
  void addMember(const TProjectName& name);

  // Compared without regard to letter case; nullptr when the project has none.
  const TProjectName* find(const std::string& name) const;
  const TProjectName* findMember(const std::string& module, const std::string& name) const;
  bool isTypeName(const std::string& name) const;

 private:
  std::unordered_map<std::string, TProjectName> m_names;    // by lower-case name
  std::unordered_map<std::string, TProjectName> m_members;  // by "module.name", lower case
};
