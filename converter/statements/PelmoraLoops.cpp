// For, For Each, Do and While loops.
#include "expr/PelmoraValueKinds.h"
#include "statements/PelmoraTranslator.h"

void TPelmoraTranslator::translateFor() {
  TBlockScope block(*this, "For");
  TPelmoraLine& ln = line();
  ln.skipToken();  // For
  if (ln.peek() == "Each") {
    block.setKind("For Each");
    translateForEach();
    return;
  }
  const std::string name = ln.getToken(true);
  noteByRefAssignment(name);
  // A cell parameter or a Static variable counts in its own place.
  const std::string variable = m_bExact ? m_oNames.exactReference(name) : name;
  const char* declaration = variable == name ? "var " : "";
  ln.skipToken();  // =
  const std::string start = m_oExpr.getExpression();
  const bool upward = ln.getToken(true) == "To";
  std::string comparison = upward ? "<=" : ">=";
  std::string incrementOperator = upward ? "+=" : "-=";
  const std::string limit = m_oExpr.getExpression();

  std::string step = "1";
  if (ln.peek() == "Step") {
    ln.skipToken();
    const std::string given = m_oExpr.getExpression();
    if (!given.empty()) step = given;  // "Step" with nothing after it is no Step
    if (step.front() == '-') {
      comparison = ">=";
      incrementOperator = "+=";
    }
  }

  // A counter that only ever holds whole numbers counts as one for the
  // notes, unless it was declared otherwise.
  if (keepsNotes() && isWholeNumberLiteral(start) && isWholeNumberLiteral(step) &&
      !m_oNames.getDeclaredType(name))
    m_oNames.declareVariable(name, "Long");

  std::string increment;
  if (step == "1" && incrementOperator == "+=")
    increment = "++" + variable;
  else if (step == "1")
    increment = "--" + variable;
  else if (step == "-1" && incrementOperator == "+=")
    increment = "--" + variable;
  else
    increment = variable + " " + incrementOperator + " " + step;

  writeLine("for (", declaration, variable, " = ", start, "; ", variable, " ", comparison, " ", limit,
            "; ", increment, ") {");
  translateForBody();
}

void TPelmoraTranslator::translateForEach() {
  TPelmoraLine& ln = line();
  ln.skipToken();  // Each
  const std::string name = ln.getToken(true);
  noteByRefAssignment(name);
  const std::string variable = m_bExact ? m_oNames.exactReference(name) : name;
  if (ln.peek() == "As") {
    ln.skipToken();
    m_oExpr.getName();
  }
  ln.skipToken();  // In
  const std::string collection = m_oExpr.getExpression();
  writeLine("for (", variable == name ? "var " : "", variable, " of ", collection, ") {");
  translateForBody();
}

// The body up to "Next" or the end of the source, which closes a For
// quietly. The loop names after "Next" are read over; anything else after
// them but a ":" is dropped with the line.
void TPelmoraTranslator::translateForBody() {
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    nextStatement();
    translateUntil({"Next"}, TAtEnd::Close);
  }
  writeLine("}");
  TPelmoraLine& ln = line();
  if (!ln.atEnd()) {
    ln.skipToken();  // Next
    while (ln.peek() == "," || isTokenType(TTokenType::Id)) ln.skipToken();  // "j, i"
  }
  nextStatementAfterBlock();
}

void TPelmoraTranslator::translateDo() {
  TBlockScope block(*this, "Do");
  TPelmoraLine& ln = line();
  ln.skipToken();  // Do
  if (ln.peek() == "While") {
    ln.skipToken();
    writeLine("while (", m_oExpr.getExpression(), ") {");
  } else if (ln.peek() == "Until") {
    ln.skipToken();
    writeLine("while (!(", m_oExpr.getExpression(), ")) {");
  } else {
    writeLine("while (1) {");
  }
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    nextStatement();
    translateUntil({"Loop"}, TAtEnd::Fail);
    ln.skipToken();  // Loop
    // A bottom test becomes an "if" with "break;" at the end of the body.
    std::string bottomTest;
    if (ln.peek() == "While") {
      ln.skipToken();
      bottomTest = "if (!(" + m_oExpr.getExpression() + "))";
    } else if (ln.peek() == "Until") {
      ln.skipToken();
      bottomTest = "if (" + m_oExpr.getExpression() + ")";
    }
    if (!bottomTest.empty()) {
      writeLine(bottomTest);
      TPelmoraWriter::TIndent breakLine(m_oWriter);
      writeLine("break;");
    }
  }
  writeLine("}");
  nextStatementAfterBlock();
}

void TPelmoraTranslator::translateWhile() {
  TBlockScope block(*this, "While");
  TPelmoraLine& ln = line();
  ln.skipToken();  // While
  const std::string condition = m_oExpr.getExpression();
  // Written after the move, so the header carries the next line's comment
  // (this line's when the body begins after a ":").
  nextStatement();
  writeLine("while (", condition, ") {");
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    translateUntil({"End While", "Wend"}, TAtEnd::Fail);
  }
  ln.skipToken();  // End While or Wend
  writeLine("}");
  nextStatementAfterBlock();
}
