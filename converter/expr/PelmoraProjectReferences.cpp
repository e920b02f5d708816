// Inside a module converted with its project: a bare name or "Module.Name"
// that reaches another module's public name is spelt as declared, since
// JavaScript tells letter case apart, and a Function read without an
// argument list is called, as VBA calls it. A name the module declares
// itself stays its own.
#include "expr/PelmoraExpression.h"
#include "expr/PelmoraProjectNames.h"
#include "expr/PelmoraSignatures.h"
#include "lexer/PelmoraWords.h"

namespace {

bool isCalledWhenRead(const TProjectName& name) {
  return !name.bModule && name.oKind == TPublicNameKind::Function;
}

}  // namespace

std::string TPelmoraExpression::projectReference(const std::string& name) {
  if (m_oNames.getDeclaredType(name) || m_oNames.isArrayName(name) ||
      m_oNames.getProcedureSpelling(name))
    return name;
  const TProjectNames& project = *m_oNames.getProjectNames();
  const TProjectName* entry = project.find(name);
  if (!entry) return name;
  std::string text = entry->sName;
  if (entry->bModule && m_oLine.peek() == ".") {
    m_oLine.skipToken();  // .
    const std::string& next = m_oLine.peek();
    if (m_oLine.peekTokenType() != TTokenType::Id && !isWord(next)) return text + ".";
    const std::string member = m_oLine.getToken(true);
    entry = project.findMember(text, member);
    text += "." + (entry ? entry->sName : member);
    if (!entry) return text;
  }
  if (isCalledWhenRead(*entry) && m_oLine.peek() != "(") {
    if (m_oLine.peek() == ".")
      text += "()";
    else
      m_bBareProcedure = true;
  }
  return text;
}

const TProcedureSignature* TPelmoraExpression::qualifiedProcedure(const std::string& name) const {
  const TProjectNames* project = m_oNames.getProjectNames();
  const size_t dot = name.find('.');
  if (!project || dot == std::string::npos) return nullptr;
  const std::string module = name.substr(0, dot);
  // A variable of the module's name hides the module.
  if (m_oNames.getDeclaredType(module) || m_oNames.isArrayName(module)) return nullptr;
  const TProjectName* owner = project->find(module);
  if (!owner || !owner->bModule) return nullptr;
  const TProjectName* entry = project->findMember(module, name.substr(dot + 1));
  if (!entry || (entry->oKind != TPublicNameKind::Sub && entry->oKind != TPublicNameKind::Function))
    return nullptr;
  return m_oNames.findProcedure(entry->sName, entry->sModule);
}
