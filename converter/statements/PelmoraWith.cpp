// With blocks: a comment line, and the object in front of every member
// written ".name" inside. The body is not indented.
#include "statements/PelmoraTranslator.h"

void TPelmoraTranslator::translateWith() {
  TBlockScope block(*this, "With");
  TPelmoraLine& ln = line();
  ln.skipToken();  // With
  const std::string object = m_oExpr.getName();
  m_oNames.addWithName(object);
  writeLine("// With ", m_oNames.getWithName());
  nextStatement();
  translateUntil({"End With"}, TAtEnd::Fail);
  ln.skipToken();  // End With
  m_oNames.popWithName();
  m_oConv.advance();
}
