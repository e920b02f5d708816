// If blocks and Select Case, written as JavaScript if / else if chains.
#include "statements/PelmoraTranslator.h"
#include "statements/PelmoraPatterns.h"
#include "base/PelmoraTrace.h"

void TPelmoraTranslator::translateIf() {
  TBlockScope block(*this, "If");
  TTraceScope trace("TPelmoraConverter.translateIf");
  TPelmoraLine& ln = line();
  ln.skipToken();  // If
  std::string condition = m_oExpr.getExpression();
  ln.skipToken();  // Then
  writeLine("if (", condition, ") {");
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    m_oConv.advance();
    translateUntil({"End If", "Else", "ElseIf"}, TAtEnd::Fail);
  }
  while (ln.peek() == "ElseIf") {
    ln.skipToken();
    condition = m_oExpr.getExpression();
    ln.skipToken();  // Then
    writeLine("} else if (", condition, ") {");
    TPelmoraWriter::TIndent body(m_oWriter);
    // A statement after Then, or after "Then:", begins the branch.
    if (ln.peek().empty())
      m_oConv.advance();
    else if (ln.peek() == ":")
      ln.skipToken();
    translateUntil({"End If", "Else", "ElseIf"}, TAtEnd::Fail);
  }
  if (ln.peek() == "Else") {
    ln.skipToken();
    writeLine("} else {");
    TPelmoraWriter::TIndent body(m_oWriter);
    // "Else b = 2" and "Else: b = 2" begin the branch on the line.
    if (ln.peek() == ":") ln.skipToken();
    if (ln.peek().empty()) m_oConv.advance();
    translateUntil({"End If"}, TAtEnd::Fail);
  }
  ln.skipToken();  // End If
  writeLine("}");
  nextStatementAfterBlock();
  trace.exit();
}

// Every clause compares the translated selector again. The Select line
// itself gives an empty line.
void TPelmoraTranslator::translateSelect() {
  TBlockScope block(*this, "Select");
  TPelmoraLine& ln = line();
  ln.skipToken();  // Select
  ln.skipToken();  // Case
  const std::string selector = m_oExpr.getExpression();
  const TValueKind selectorKind = m_oExpr.getLastKind();
  if (ln.peek() == ":") ln.skipToken();  // "Select Case x: Case 1"
  skipEmptyLines();
  int clauseIndex = 1;
  while (m_oConv.isCurrentLineConditional() || ln.peek() != "End Select") {
    if (m_oConv.isCurrentLineConditional()) {
      translate();
    } else if (ln.peek() == "Case") {
      translateCase(selector, selectorKind, clauseIndex);
      ++clauseIndex;
    } else if (ln.atEnd()) {
      raiseUnexpectedEnd();
    }
  }
  ln.skipToken();  // End Select
  // Without any Case no brace was opened.
  if (clauseIndex > 1) writeLine("}");
  nextStatementAfterBlock();
}

void TPelmoraTranslator::translateCase(const std::string& selector, TValueKind selectorKind,
                                       int clauseIndex) {
  TPelmoraLine& ln = line();
  // Each value is compared with the selector.
  const auto readValue = [&] {
    std::string value = m_oExpr.getExpression();
    if (!m_bExact && m_oNames.isOptionCompareText() &&
        (selectorKind == TValueKind::String || m_oExpr.getLastKind() == TValueKind::String))
      addNote(TNoteKind::CompareTextComparison);
    return value;
  };
  ln.skipToken();
  const std::string prefix = clauseIndex == 1 ? "" : "} else ";
  if (ln.peek() == "Else") {
    ln.skipToken();
    // A lone "Case Else" opens the chain, so the braces still balance.
    writeLine(clauseIndex == 1 ? "{" : "} else {");
  } else {
    std::string condition;
    while (!ln.peek().empty() && ln.peek() != ":") {
      if (ln.peek() == "Is") ln.skipToken();
      if (isTokenType(TTokenType::Op) && ln.peek() != "-" && ln.peek() != "+") {
        const std::string token = ln.getToken(true);
        const std::string value = readValue();
        std::string exact = exactCaseComparison(token, selector, selectorKind, value);
        condition += !exact.empty() ? exact
                                    : selector + " " + fixOperators(token) + " " +
                                          parenthesizeCaseValue(value);
      } else {
        const std::string value = readValue();
        if (ln.peek() == "To") {
          ln.skipToken();
          const std::string lower = exactCaseComparison(">=", selector, selectorKind, value);
          const std::string upper = readValue();
          if (!lower.empty())
            condition += lower + " && " + exactCaseComparison("<=", selector, selectorKind, upper);
          else
            condition += selector + " >= " + value + " && " + selector + " <= " + upper;
        } else {
          std::string exact = exactCaseComparison("=", selector, selectorKind, value);
          condition += !exact.empty() ? exact : selector + " == " + parenthesizeCaseValue(value);
        }
      }
      if (ln.peek() == ",") {
        ln.skipToken();
        condition += " || ";
      }
    }
    writeLine(prefix, "if (", condition, ") {");
  }
  TPelmoraWriter::TIndent body(m_oWriter);
  if (ln.peek() == ":") {  // the body begins on the Case line
    ln.skipToken();
    translate();
  } else {
    m_oConv.advance();
  }
  translateUntil({"Case", "End Select"}, TAtEnd::Fail);
}

// In exact mode a Case compares as VBA does (under Option Compare Text too):
// the value just read, of the expression's last kind, with the selector.
// Empty in the default mode.
std::string TPelmoraTranslator::exactCaseComparison(std::string_view token,
                                                    const std::string& selector,
                                                    TValueKind selectorKind,
                                                    const std::string& value) {
  if (!m_bExact) return {};
  return TExpressionShape::exactComparison(token, selectorKind, parenthesizeCaseValue(selector),
                                           m_oExpr.getLastKind(), parenthesizeCaseValue(value),
                                           m_oNames.isOptionCompareText());
}

std::string TPelmoraTranslator::parenthesizeCaseValue(const std::string& value) {
  const TPelmoraPatterns& p = TPelmoraPatterns::get();
  if (p.reSimpleName.search(value) || p.reQuotedString.search(value)) return value;
  return "(" + value + ")";
}
