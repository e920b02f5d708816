// The statement dispatcher: one statement, routed by its first token.
#include "base/PelmoraText.h"
#include "base/PelmoraTrace.h"
#include "pelmora/PelmoraException.h"
#include "statements/PelmoraTranslator.h"
#include "statements/PelmoraPatterns.h"

namespace {

// Attribute lines and Option Explicit have nothing to be done by hand; a
// marker on them would stand in nearly every module.
bool needsNoWork(const std::string& token, const std::string& statement) {
  return asciiLower(token) == "attribute" ||
         TPelmoraPatterns::get().reOptionExplicit.search(statement);
}

}  // namespace

void TPelmoraTranslator::translate() {
  TTraceScope trace("TPelmoraConverter.translate");
  // Conditional compilation is written whole, before any look-ahead drops a
  // word of it.
  if (m_oConv.isCurrentLineConditional()) {
    translatePunt();
    trace.exit();
    return;
  }
  const std::string token = line().peek();
  const TTokenType type = line().peekTokenType();
  if (traceEnabled()) traceLine("-> Peek: " + token + "; PeekType: " + tokenTypeName(type));
  if (token == TPelmoraLine::kEndMarker) raiseUnexpectedEnd();

  if (trimView(token).empty()) {
    passEmptyLine();
  } else if (isClassDeclaration()) {
    translateClassDeclaration();
  } else if (token == "RaiseEvent" && inClass()) {
    translateRaiseEvent();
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
    if (m_bTrapsEachStatement)
      translateTrapping(true);
    else
      translateCall();
  } else if (token == "Select") {
    translateSelect();
  } else if (token == "Exit") {
    translateExit();
  } else if (token == "With") {
    translateWith();
  } else if (token == "Type") {
    translateType();
  } else if (type == TTokenType::Punt) {
    if (!m_bExact || !translateExactJump(token)) translatePuntStatement(token);
  } else if (token == "On Error") {
    translateOnError();
  } else if (type == TTokenType::Id && isEnumHeader()) {
    translateEnum();
  } else if (type == TTokenType::Id && m_bExact && isLoopEndLabelAhead()) {
    translateLoopEndLabel();
  } else if (type == TTokenType::Id || token == ".") {
    if (m_bTrapsEachStatement)
      translateTrapping(false);
    else
      translateAssignment();
  } else {
    translateOther();
  }
  // A note the statement gave but wrote no line for (a ReDim of an array
  // already declared) must not reach a later statement's line.
  discardNotes();
  trace.exit();
}

void TPelmoraTranslator::raiseUnexpectedEnd(const TPelmoraOpenBlock* innermost) {
  TPelmoraException error("Unexpected end of file, line " + line().getOriginal(),
                          m_oConv.getCurrentLineNumber(), "");
  if (!innermost && !m_lstOpenBlocks.empty()) innermost = &m_lstOpenBlocks.back();
  if (innermost) error.setOpenBlock(*innermost);
  throw error;
}

// Statements with no JavaScript counterpart, and lines of conditional
// compilation, commented out for manual work.
void TPelmoraTranslator::translatePunt() {
  writeLine(markManual(line().getLine()));
  m_oConv.advance();
}

void TPelmoraTranslator::translatePuntStatement(const std::string& token) {
  const std::string statement = line().getLine();
  if (needsNoWork(token, statement)) {
    writeLine("// " + statement);
    m_oConv.advance();
    return;
  }
  noteModuleOption(statement);
  translatePunt();
}

void TPelmoraTranslator::translateOther() {
  writeLine(markManual(line().getRest()));
  m_oConv.advance();
}
