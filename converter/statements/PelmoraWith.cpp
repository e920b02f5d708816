// With blocks: a comment line, and the object in front of every member
// written ".name" inside. The body is not indented. "With New T" first
// creates the object in a variable of its own.
#include <cctype>

#include "statements/PelmoraTranslator.h"

namespace {

// "a", "a.b.c": a name with its members, which reads the same object each time.
bool isNamePath(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!(isalnum(u) || c == '_' || c == '.' || u >= 0x80)) return false;
  }
  return true;
}

}  // namespace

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
    const std::string object = m_oExpr.getName();
    if (m_bExact && !isNamePath(object)) {
      // VBA evaluates the object once: "With Sheets(1).Range("A1")".
      const std::string named = "_With" + std::to_string(++m_iWithNewCount);
      m_oNames.addWithName(named);
      writeLine("var ", named, " = ", object, "; // With");
    } else {
      m_oNames.addWithName(object);
      writeLine("// With ", m_oNames.getWithName());
    }
  }
  nextStatement();
  translateUntil({"End With"}, TAtEnd::Fail);
  ln.skipToken();  // End With
  m_oNames.popWithName();
  nextStatementAfterBlock();
}
