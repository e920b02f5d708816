// For, For Each, Do and While loops.
#include "core/Pelmora.h"
#include "core/PelmoraConv.h"

void TPelmora::translateFor() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  ln.eat("For");
  if (ln.peek() == "Each") {
    translateForEach();
    return;
  }
  const std::string variable = ln.getToken(true);
  ln.eat("=");
  const std::string start = ln.getExpression();
  const bool upward = ln.getToken(true) == "To";
  std::string comparison = upward ? "<=" : ">=";
  std::string incrementOperator = upward ? "+=" : "-=";
  const std::string limit = ln.getExpression();

  std::string step = "1";
  if (ln.peek() == "Step") {
    ln.eat("Step");
    const std::string given = ln.getExpression();
    if (!given.empty()) step = given;  // "Step" with nothing after it is no Step
    if (step.front() == '-') {
      comparison = ">=";
      incrementOperator = "+=";
    }
  }

  std::string increment;
  if (step == "1" && incrementOperator == "+=")
    increment = "++" + variable;
  else if (step == "1")
    increment = "--" + variable;
  else if (step == "-1" && incrementOperator == "+=")
    increment = "--" + variable;
  else
    increment = variable + " " + incrementOperator + " " + step;

  writeLine("for (var ", variable, " = ", start, "; ", variable, " ", comparison, " ", limit, "; ",
            increment, ") {");
  translateForBody();
}

void TPelmora::translateForEach() {
  TPelmoraLine& ln = line();
  ln.eat("Each");
  const std::string variable = ln.getToken(true);
  if (ln.peek() == "As") {
    ln.eat("As");
    ln.getName();
  }
  ln.eat("In");
  const std::string collection = ln.getExpression();
  writeLine("for (var ", variable, " in ", collection, ") {");
  translateForBody();
}

// The body up to "Next" (whatever follows it on its line) or the end of the
// source, which closes a For quietly.
void TPelmora::translateForBody() {
  TPelmoraLine& ln = line();
  m_oConv->indent();
  m_oConv->advance();
  while (ln.peek() != "Next" && ln.peek() != "(EOF)") translate();
  m_oConv->undent();
  writeLine("}");
  m_oConv->advance();
}

void TPelmora::translateDo() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  ln.eat("Do");
  if (ln.peek() == "While") {
    ln.eat("While");
    writeLine("while (", ln.getExpression(), ") {");
  } else if (ln.peek() == "Until") {
    ln.eat("Until");
    writeLine("while (!(", ln.getExpression(), ")) {");
  } else {
    writeLine("while (1) {");
  }
  m_oConv->advance();
  m_oConv->indent();
  while (ln.peek() != "Loop") translate();
  ln.eat("Loop");

  // A bottom test becomes an "if" with "break;" at the end of the body.
  std::string bottomTest;
  if (ln.peek() == "While") {
    ln.eat("While");
    bottomTest = "if (!(" + ln.getExpression() + "))";
  } else if (ln.peek() == "Until") {
    ln.eat("Until");
    bottomTest = "if (" + ln.getExpression() + ")";
  }
  if (!bottomTest.empty()) {
    writeLine(bottomTest);
    m_oConv->indent();
    writeLine("break;");
    m_oConv->undent();
  }
  m_oConv->undent();
  writeLine("}");
  m_oConv->advance();
}

void TPelmora::translateWhile() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  ln.eat("While");
  const std::string condition = ln.getExpression();
  // Written after the move, so the header carries the next line's comment.
  m_oConv->advance();
  writeLine("while (", condition, ") {");
  m_oConv->indent();
  while (ln.peek() != "End While" && ln.peek() != "Wend") translate();
  ln.getToken(true);
  m_oConv->undent();
  writeLine("}");
  m_oConv->advance();
}
