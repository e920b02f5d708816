// The On Error forms. "On Error GoTo label" directly in a procedure body
// makes the rest of the procedure a try block up to the label and a catch
// block from there to the procedure's end; the other forms, and this one
// anywhere else, are commented out for manual work. Exact mode writes them
// all with VBA's meaning (PelmoraErrorHandling.cpp), using the try block
// where a handler after an Exit is all the procedure has.
#include "base/PelmoraText.h"
#include "statements/PelmoraTranslator.h"

#include <string_view>
#include <vector>

namespace {

constexpr const char* kGoToBlock = "On Error GoTo";

bool directlyInProcedureBody(const std::vector<TPelmoraOpenBlock>& open) {
  if (open.size() != 1) return false;
  const std::string_view kind = open.front().sKind;
  return kind == "Sub" || kind == "Function";
}

}  // namespace

void TPelmoraTranslator::translateOnError() {
  TPelmoraLine& ln = line();
  ln.skipToken();  // On Error
  if (ln.peek() == "Resume") {
    ln.skipToken();
    const std::string rest = ln.getRest();
    if (m_bExact && equalsIgnoringAsciiCase(trim(rest), "Next"))
      translateExactOnError("Next");
    else
      writeLine(markManual("On Error Resume " + rest));
    m_oConv.advance();
    return;
  }
  if (ln.peek() != "GoTo") return;  // the rest of the line is the next statement
  ln.skipToken();
  const std::string label = ln.getToken(true);
  if (m_bExact && (label == "0" || m_oErrorFlow.oForm != TErrorFlow::TForm::TryCatch)) {
    translateExactOnError(label);
    nextStatement();
    return;
  }
  if (label == "0") {
    writeLine(markManual("On Error GoTo 0"));
    m_oConv.advance();
    return;
  }
  // The catch part runs to the procedure's end, so the try block opens only
  // directly in a procedure body, once: a handler inside another block, or
  // inside an open handler, is left to the reader.
  if (!directlyInProcedureBody(m_lstOpenBlocks)) {
    writeLine(markManual("On Error GoTo " + label));
    m_oConv.advance();
    return;
  }
  // Exact mode found the label as declared, in any letter case, and keeps
  // a statement after it on its line.
  const std::string handler = m_bExact ? m_oErrorFlow.lstLabels.front() : label;
  TBlockScope block(*this, kGoToBlock);
  writeLine("try {");
  {
    TPelmoraWriter::TIndent tryPart(m_oWriter);
    m_oConv.advance();
    translateUntil({handler}, TAtEnd::Fail);
  }
  if (m_bExact) {
    writeExactCatch(handler);
  } else {
    m_oConv.advance();  // the label line
    writeLine("} catch(e) { // ", label);
  }
  {
    TPelmoraWriter::TIndent catchPart(m_oWriter);
    if (m_bExact) writeLineWithoutComment("VBA.Caught(e);");
    m_bExitClearsErr = m_bExact;  // leaving a handler clears Err
    translateUntil({"End Sub", "End Function"}, TAtEnd::Fail);
    if (m_bExact) writeLineWithoutComment("Err.Clear();");
  }
  writeLine("}");
}

// The label line's comment goes with the catch line, unless a statement
// follows the label on its line.
void TPelmoraTranslator::writeExactCatch(const std::string& label) {
  TPelmoraLine& ln = line();
  ln.skipToken();  // the label
  if (ln.peek() == ":") ln.skipToken();
  if (!trimView(ln.peek()).empty()) {
    writeLineWithoutComment("} catch(e) { // " + label);
    return;
  }
  writeLine("} catch(e) { // ", label);
  m_oConv.advance();
}
