// The statement dispatcher: one statement, routed by its first token.
#include "core/Pelmora.h"
#include "core/PelmoraConv.h"
#include "core/PelmoraException.h"
#include "core/PelmoraText.h"
#include "core/PelmoraTrace.h"

void TPelmora::translate() {
  traceLine("Enter: TPelmoraConverter.translate");
  const std::string token = line().peek();
  const std::string type = line().peekTokenType();
  if (traceEnabled()) traceLine("-> Peek: " + token + "; PeekType: " + type);
  if (token == "(EOF)") raiseUnexpectedEnd();

  if (trimView(token).empty()) {
    passEmptyLine();
  } else if (token == "Dim" || token == "ReDim" || token == "Global" || token == "Const") {
    translateDim();
  } else if (token == "If") {
    translateIf();
  } else if (token == "For") {
    translateFor();
  } else if (token == "Do") {
    translateDo();
  } else if (token == "While") {
    translateWhile();
  } else if (token == "Sub") {
    translateSub();
  } else if (token == "Function") {
    translateFunction();
  } else if (token == "Call") {
    translateCall();
  } else if (token == "Select") {
    translateSelect();
  } else if (token == "Exit") {
    translateExit();
  } else if (token == "With") {
    translateWith();
  } else if (token == "Type") {
    translateType();
  } else if (type == "PUNT") {
    translatePunt();
  } else if (token == "On Error") {
    translateOnError();
  } else if (type == "ID" || token == ".") {
    translateAssignment();
  } else {
    translateOther();
  }
  traceLine("Exit: TPelmoraConverter.translate");
}

void TPelmora::raiseUnexpectedEnd() {
  throw TPelmoraException("Unexpected end of file, line " + line().getOriginal(),
                          m_oConv->getCurrentLineNumber(), "");
}

// Statements with no JavaScript counterpart, commented out for manual work.
void TPelmora::translatePunt() {
  writeLine(markManual(line().getLine()));
  m_oConv->advance();
}

void TPelmora::translateOther() {
  writeLine(markManual(line().getRest()));
  m_oConv->advance();
}
