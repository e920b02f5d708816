// Statements that read otherwise in a class module: procedure headers are
// methods and accessors, Event and Implements lines are stated by the class,
// RaiseEvent goes through the runtime, and an indexed property is set
// through its setter.
#include "base/PelmoraText.h"
#include "expr/PelmoraClassNames.h"
#include "lexer/PelmoraWords.h"
#include "statements/PelmoraTranslator.h"

std::string TPelmoraTranslator::enterProcedure(const std::string& name) {
  TClassNames* names = m_oNames.getClassNames();
  if (!names) return "function " + name;
  names->enterProcedure(m_oConv.getCurrentLineNumber());
  const TClassProcedure* procedure = names->currentProcedure();
  if (!procedure) return "function " + name;
  if (asciiLower(procedure->sName) == "class_terminate") addNote(TNoteKind::ClassTerminate);
  return procedure->sHead;
}

void TPelmoraTranslator::leaveProcedure() {
  if (TClassNames* names = m_oNames.getClassNames()) names->leaveProcedure();
}

std::string TPelmoraTranslator::functionResult(const std::string& name) const {
  const TClassNames* names = m_oNames.getClassNames();
  const TClassProcedure* procedure = names ? names->currentProcedure() : nullptr;
  return procedure ? procedure->sResult : name;
}

bool TPelmoraTranslator::isClassDeclaration() const {
  const TClassNames* names = m_oNames.getClassNames();
  return names && m_oConv.getCurrentLineNumber() >= 0 &&
         m_oConv.getCurrentLine().getPosition() == 0 &&
         names->declarationAt(m_oConv.getCurrentLineNumber()) != nullptr;
}

void TPelmoraTranslator::translateClassDeclaration() {
  writeLine(*m_oNames.getClassNames()->declarationAt(m_oConv.getCurrentLineNumber()));
  m_oConv.advance();
}

// "RaiseEvent Changed(a, b)" calls the handlers of the objects listening:
// "RaiseEvent(this, "Changed", a, b);".
void TPelmoraTranslator::translateRaiseEvent() {
  TPelmoraLine& ln = line();
  const size_t start = ln.getPosition();
  ln.skipToken();  // RaiseEvent
  std::string statement = "RaiseEvent(this, \"" + ln.getToken(true) + "\"";
  if (ln.peek() == "(") {
    ln.skipToken();  // (
    while (ln.peek() != ")" && !ln.peek().empty()) {
      statement += ", " + m_oExpr.getExpression();
      if (ln.peek() == ",") ln.skipToken();
    }
    ln.skipToken();  // )
  }
  if (needsManualWork()) {
    writeForManualWork(ln.getLineFrom(start));
    return;
  }
  writeLine(statement + ");");
  nextStatement();
}

namespace {

// Where the last argument list of a target like "m.Cell(r, c)" opens, when
// the target ends with it; npos otherwise. String literals are skipped.
size_t lastArgumentListAt(const std::string& target) {
  if (!target.ends_with(')')) return std::string::npos;
  int depth = 0;
  bool inString = false;
  size_t open = std::string::npos;
  for (size_t i = 0; i < target.size(); ++i) {
    const char c = target[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '(') {
      if (depth++ == 0) open = i;
    } else if (c == ')' && --depth < 0) {
      return std::string::npos;
    }
  }
  return depth == 0 ? open : std::string::npos;
}

}  // namespace

std::string TPelmoraTranslator::indexedSetterCall(const std::string& target,
                                                  const std::string& value) const {
  const size_t open = lastArgumentListAt(target);
  if (open == std::string::npos) return {};
  size_t begin = open;
  while (begin > 0 && isWordCharAt(target, begin - 1)) --begin;
  if (begin > 0 && target[begin - 1] != '.') return {};
  const TClassMember* member =
      m_oNames.getClassNames()->findMember(target.substr(begin, open - begin));
  if (!member || !member->bIndexedSetter) return {};
  const std::string arguments = target.substr(open + 1, target.size() - open - 2);
  return target.substr(0, begin) + "set" + member->sName + "(" + arguments +
         (trimView(arguments).empty() ? "" : ", ") + value + ")";
}
