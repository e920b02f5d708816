// The On Error forms. "On Error GoTo label" directly in a procedure body
// makes the rest of the procedure a try block up to the label and a catch
// block from there to the procedure's end; the other forms, and this one
// anywhere else, are commented out for manual work.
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
  // The catch part runs to the procedure's end, so the try block opens only
  // directly in a procedure body, once: a handler inside another block, or
  // inside an open handler, is left to the reader.
  if (!directlyInProcedureBody(m_lstOpenBlocks)) {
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
