// The On Error forms. "On Error GoTo label" makes the rest of the procedure
// a try block up to the label and a catch block from there to the
// procedure's end; the other forms are commented out for manual work.
#include "statements/PelmoraTranslator.h"

#include <algorithm>

namespace {
constexpr const char* kGoToBlock = "On Error GoTo";
}  // namespace

void TPelmoraTranslator::translateOnError() {
  TPelmoraLine& ln = line();
  ln.skipToken();  // On Error
  if (ln.peek() == "Resume") {
    ln.skipToken();
    writeLine(markManual("On Error Resume " + ln.getRest()));
    m_oConv.advance();
    return;
  }
  if (ln.peek() != "GoTo") return;  // the rest of the line is the next statement
  ln.skipToken();
  const std::string label = ln.getToken(true);
  if (label == "0") {
    writeLine(markManual("On Error GoTo 0"));
    m_oConv.advance();
    return;
  }
  // One try block per procedure: a further handler inside it is left to
  // the reader.
  const bool nested = std::any_of(m_lstOpenBlocks.begin(), m_lstOpenBlocks.end(),
                                  [](const TPelmoraOpenBlock& b) { return b.sKind == kGoToBlock; });
  if (nested) {
    writeLine(markManual("On Error GoTo " + label));
    m_oConv.advance();
    return;
  }
  TBlockScope block(*this, kGoToBlock);
  writeLine("try {");
  {
    TPelmoraWriter::TIndent tryPart(m_oWriter);
    m_oConv.advance();
    translateUntil({label}, TAtEnd::Fail);
    m_oConv.advance();  // the label line
  }
  writeLine("} catch(e) { // ", label);
  {
    TPelmoraWriter::TIndent catchPart(m_oWriter);
    translateUntil({"End Sub", "End Function"}, TAtEnd::Fail);
  }
  writeLine("}");
}
