// If blocks and Select Case, written as JavaScript if / else if chains.
#include "core/Pelmora.h"
#include "core/PelmoraConv.h"
#include "core/PelmoraPatterns.h"
#include "core/PelmoraTrace.h"
#include "expr/PelmoraUtil.h"

namespace {

bool endsIfPart(TPelmoraLine& ln) {
  return ln.peek() == "End If" || ln.peek() == "Else" || ln.peek() == "ElseIf";
}

}  // namespace

void TPelmora::translateIf() {
  TBlockScope block(*this);
  traceLine("Enter: TPelmoraConverter.translateIf");
  TPelmoraLine& ln = line();
  ln.eat("If");
  std::string condition = ln.getExpression();
  ln.eat("Then");
  writeLine("if (", condition, ") {");
  m_oConv->indent();
  m_oConv->advance();
  while (!endsIfPart(ln)) translate();

  while (ln.peek() == "ElseIf") {
    ln.eat("ElseIf");
    m_oConv->undent();
    condition = ln.getExpression();
    ln.eat("Then");
    writeLine("} else if (", condition, ") {");
    m_oConv->indent();
    m_oConv->advance();
    while (!endsIfPart(ln)) translate();
  }

  if (ln.peek() == "Else") {
    ln.eat("Else");
    m_oConv->undent();
    writeLine("} else {");
    m_oConv->advance();
    m_oConv->indent();
    while (ln.peek() != "End If") translate();
  }

  ln.eat("End If");
  m_oConv->undent();
  writeLine("}");
  m_oConv->advance();
  traceLine("Exit: TPelmoraConverter.translateIf");
}

// Every clause compares the translated selector again. The Select line
// itself gives an empty line.
void TPelmora::translateSelect() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  ln.eat("Select");
  ln.eat("Case");
  const std::string selector = ln.getExpression();
  skipEmptyLines();
  int clauseIndex = 1;
  while (ln.peek() != "End Select") {
    if (ln.peek() == "Case") {
      translateCase(selector, clauseIndex);
      ++clauseIndex;
    } else if (ln.peek() == "(EOF)") {
      raiseUnexpectedEnd();
    }
  }
  ln.eat("End Select");
  writeLine("}");
  m_oConv->advance();
}

void TPelmora::translateCase(const std::string& selector, int clauseIndex) {
  TPelmoraLine& ln = line();
  ln.eat("Case");
  const std::string prefix = clauseIndex == 1 ? "" : "} else ";
  if (ln.peek() == "Else") {
    ln.eat("Else");
    // A lone "Case Else" opens the chain, so the braces still balance.
    writeLine(clauseIndex == 1 ? "{" : "} else {");
  } else {
    std::string condition;
    while (!ln.peek().empty() && ln.peek() != ":") {
      if (ln.peek() == "Is") ln.getToken(true);
      if (isTokenType("OP") && ln.peek() != "-" && ln.peek() != "+") {
        const std::string op = TPelmoraUtil::fixOperators(ln.getToken(true));
        const std::string value = ln.getExpression();
        condition += selector + " " + op + " " + parenthesizeCaseValue(value);
      } else {
        const std::string value = ln.getExpression();
        if (ln.peek() == "To") {
          ln.eat("To");
          const std::string upper = ln.getExpression();
          condition += selector + " >= " + value + " && " + selector + " <= " + upper;
        } else {
          condition += selector + " == " + parenthesizeCaseValue(value);
        }
      }
      if (ln.peek() == ",") {
        ln.eat(",");
        condition += " || ";
      }
    }
    writeLine(prefix, "if (", condition, ") {");
  }
  m_oConv->indent();
  if (ln.peek() == ":") {
    ln.eat(":");
    translate();
  } else {
    m_oConv->advance();
    while (ln.peek() != "Case" && ln.peek() != "End Select") translate();
  }
  m_oConv->undent();
}

std::string TPelmora::parenthesizeCaseValue(const std::string& value) {
  const TPelmoraPatterns& p = TPelmoraPatterns::get();
  if (p.reSimpleName.search(value) || p.reQuotedString.search(value)) return value;
  return "(" + value + ")";
}
