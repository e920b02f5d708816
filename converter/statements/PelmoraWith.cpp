// With blocks: a comment line, and the object in front of every member
// written ".name" inside. The body is not indented. "With New T" first
// creates the object in a variable of its own.
#include "statements/PelmoraTranslator.h"

void TPelmoraTranslator::translateWith() {
  TBlockScope block(*this, "With");
  TPelmoraLine& ln = line();
  ln.skipToken();  // With
  if (ln.peek() == "New") {
    ln.skipToken();
    const std::string type = m_oExpr.getName();
    const std::string object = "_With" + std::to_string(++m_iWithNewCount);
    m_oNames.addWithName(object);
    writeLine("var ", object, " = new ", type, "();");
  } else {
    m_oNames.addWithName(m_oExpr.getName());
    writeLine("// With ", m_oNames.getWithName());
  }
  nextStatement();
  translateUntil({"End With"}, TAtEnd::Fail);
  ln.skipToken();  // End With
  m_oNames.popWithName();
  nextStatementAfterBlock();
}
