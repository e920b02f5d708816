// Inside a class module: Me is this, and a bare name of one of the class's
// own members is reached through this, unless a local or parameter of the
// procedure hides it.
#include "expr/PelmoraClassNames.h"
#include "expr/PelmoraExpression.h"
#include "lexer/PelmoraWords.h"

std::string TPelmoraExpression::classReference(const std::string& name) {
  const TClassNames& names = *m_oNames.getClassNames();
  if (name == "Me") return memberOfMe();
  if (name == "Nothing") return "null";
  return memberReference(names.memberReached(name, m_oLine.peek() == "("), name);
}

// "Me.Area": the member is the class's own whatever the procedure declares.
std::string TPelmoraExpression::memberOfMe() {
  if (m_oLine.peek() != ".") return "this";
  m_oLine.skipToken();  // .
  const std::string& next = m_oLine.peek();
  if (m_oLine.peekTokenType() != TTokenType::Id && !isWord(next)) return "this.";
  const std::string name = m_oLine.getToken(true);
  const TClassMember* member = m_oNames.getClassNames()->findMember(name);
  return member ? memberReference(member, name) : "this." + name;
}

// A procedure named without arguments is called: at once when a member of
// its result follows, else by the factor that reads it (a statement reads
// the arguments that follow the name itself).
std::string TPelmoraExpression::memberReference(const TClassMember* member,
                                                const std::string& name) {
  if (!member) return name;
  std::string text = "this." + member->sName;
  if (member->oAccess == TMemberAccess::Method && m_oLine.peek() != "(") {
    if (m_oLine.peek() == ".")
      text += "()";
    else
      m_bBareProcedure = true;
  }
  return text;
}
