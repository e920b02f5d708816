// Sub and Function blocks, parameter lists and Exit statements.
#include "core/Pelmora.h"
#include "core/PelmoraConv.h"
#include "core/PelmoraText.h"

void TPelmora::translateSub() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  m_oConv->enterSub();
  ln.eat("Sub");
  const std::string name = ln.getToken(true);
  const std::string parameters = translateParameters();
  writeLine("function ", name, "(", parameters, ") {");
  m_oConv->indent();
  m_oConv->advance();
  while (ln.peek() != "End Sub" && ln.peek() != "(EOF)") translate();
  ln.eat("End Sub");
  m_oConv->undent();
  writeLine("}");
  m_oConv->leaveSub();
  m_oConv->advance();
}

void TPelmora::translateFunction() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  m_oConv->enterSub();
  ln.eat("Function");
  const std::string name = ln.getToken(true);
  m_oConv->setFunctionName(name);
  const std::string parameters = translateParameters();

  // The result type as written, without the word As: "As Long" gives "Long".
  std::string resultType;
  while (ln.hasToken()) {
    ln.getToken(true);
    if (asciiUpper(ln.getCurrentToken()) != "AS") {
      resultType += ln.getCurrentToken();
    } else {
      ln.eat("As");
      resultType += ln.getCurrentToken();
    }
  }
  if (!resultType.empty()) resultType = " // " + resultType;

  writeLine("function ", name, "(", parameters, ") {", resultType);
  m_oConv->indent();
  writeLine("var _", name, " = \"\"; // Stores return value");
  m_oConv->advance();
  while (ln.peek() != "End Function") translate();
  ln.eat("End Function");
  writeLine("return _", name, ";");
  m_oConv->undent();
  m_oConv->setFunctionName("");
  writeLine("}");
  m_oConv->leaveSub();
  m_oConv->advance();
}

// "(ByVal a As Long, Optional b As Long = 1)" gives "a, /*Optional*/b /*= 1*/".
// Array parameters ("arr()") are registered as array names.
std::string TPelmora::translateParameters() {
  TPelmoraLine& ln = line();
  if (ln.peek() != "(") return "";
  ln.eat("(");
  std::string text;
  while (ln.peek() != ")") {
    std::string prefix;
    while (true) {  // any run of modifiers, each written in source order
      if (ln.peek() == "ByRef") {
        prefix += "/*ByRef*/";
      } else if (ln.peek() == "Optional") {
        prefix += "/*Optional*/";
      } else if (ln.peek() != "ByVal") {
        break;
      }
      ln.getToken(true);
    }
    const std::string bare = ln.peek();
    const std::string full = ln.getName();
    if (bare != full) declareName(bare);
    text += prefix + bare;
    if (ln.peek() == "As") {
      ln.getToken(true);
      ln.getName();
    }
    if (ln.peek() == "=") {
      ln.getToken(true);
      text += " /*= " + ln.getExpression() + "*/";
    }
    if (ln.peek() == ",") text += ln.getToken(true) + " ";
  }
  ln.eat(")");
  return text;
}

void TPelmora::translateExit() {
  TPelmoraLine& ln = line();
  ln.eat("Exit");
  const std::string kind = ln.getToken(true);
  if (kind == "For" || kind == "While" || kind == "Do")
    writeLine("break;");
  else if (kind == "Sub")
    writeLine("return;");
  else if (kind == "Function")
    writeLine("return _", m_oConv->getFunctionName(), ";");
  else
    writeLine(ln.getRest(), "; // BUG");
  m_oConv->advance();
}
