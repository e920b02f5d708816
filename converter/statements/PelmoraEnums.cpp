// Enum blocks: an object that holds the members, and each member a variable
// of its own too, since VBA code names members without their Enum.
#include "base/PelmoraText.h"
#include "statements/PelmoraPatterns.h"
#include "statements/PelmoraTranslator.h"

bool TPelmoraTranslator::isEnumHeader() {
  // The word is looked at first: most statements begin with another.
  return asciiLower(line().getCurrentToken()) == "enum" &&
         TPelmoraPatterns::get().reEnumHeader.search(line().getLine());
}

void TPelmoraTranslator::translateEnum() {
  TPelmoraLine& ln = line();
  const TPelmoraOpenBlock block{"Enum", m_oConv.getCurrentSourceLine()};
  ln.skipToken();  // Enum
  const std::string enumName = ln.getToken(true);
  writeLine("var ", enumName, " = {}; // Enum");
  m_oConv.advance();
  std::string previous;  // the member written last
  while (true) {
    if (m_oConv.isCurrentLineConditional()) {
      translatePunt();
      continue;
    }
    const std::string text = ln.getLine();
    if (ln.atEnd()) raiseUnexpectedEnd(&block);
    if (TPelmoraPatterns::get().reEndEnum.search(text)) break;
    if (text.empty())
      passEmptyLine();
    else
      translateEnumMember(enumName, text, previous);
  }
  m_oConv.advance();  // End Enum writes nothing
}

// "m = value" gives "var m = N.m = value;"; a member without a value is one
// more than the member before it, the first 0. Anything else on the line, or
// a first token that is no name, leaves the line for manual work.
void TPelmoraTranslator::translateEnumMember(const std::string& enumName,
                                             const std::string& text, std::string& previous) {
  TPelmoraLine& ln = line();
  const std::string member = ln.getToken(true);
  if (!TPelmoraPatterns::get().rePlainName.search(member)) {
    writeForManualWork(text);
    return;
  }
  std::string value;
  if (ln.peek() == "=") {
    ln.skipToken();
    value = m_oExpr.getExpression();
  } else {
    value = previous.empty() ? "0" : previous + " + 1";
  }
  if (!ln.peek().empty() || ln.hasFault()) {
    writeForManualWork(text);
    return;
  }
  writeLine("var ", member, " = ", enumName, ".", member, " = ", value, ";");
  if (m_bExact) m_oNames.declareConstant(member);
  previous = member;
  m_oConv.advance();
}
