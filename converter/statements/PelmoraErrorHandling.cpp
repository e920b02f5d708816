// Error handling and jumps in exact mode. A procedure with labels that are
// jumped to, or with Resume, becomes a switch over its steps inside a loop:
//
//   var VBA_step = 0, VBA_handler = null, VBA_failed = null;
//   VBA_run: for (;;) {
//     try {
//       switch (VBA_step) {
//         case 0:
//           ...
//         case "Fail":
//           ...
//       }
//       Err.Clear();
//       return;
//     } catch (e) { ... }
//   }
//
// VBA_step is the step to run; a jump sets it and starts the loop again.
// VBA_handler is the label On Error GoTo armed (null for none), VBA_failed
// the step that failed while its handler runs (null otherwise): an error
// then leaves the procedure, as it does in VBA. With Resume or Resume Next
// each statement at the procedure's level is a numbered step that records
// itself. Labels inside blocks are no steps: a GoTo to the label that ends
// its loop's body continues the loop, other jumps to them stay for manual
// work. "On Error Resume Next" has each statement after it catch its own
// error.
#include "base/PelmoraText.h"
#include "statements/PelmoraTranslator.h"

namespace {

constexpr const char* kTrapBefore = "try { ";
constexpr const char* kTrapAfter = " } catch (e) { VBA.Caught(e); }";

// "Fail" of "GoTo Fail" or "Resume Fail: x = 1"; "" when no word follows.
std::string targetOf(std::string_view statement) {
  statement = statement.substr(0, statement.find(':'));
  const size_t blank = statement.find(' ');
  if (blank == std::string_view::npos) return "";
  return trim(statement.substr(blank + 1));
}

std::string quoted(const std::string& label) { return "\"" + label + "\""; }

}  // namespace

bool TPelmoraTranslator::translateProcedureBody(std::string_view closer, TAtEnd atEnd,
                                                const std::string& finalReturn) {
  if (m_bExact) m_oErrorFlow = scanErrorFlow(m_oConv, m_oConv.getCurrentLineNumber());
  const bool steps = m_oErrorFlow.oForm == TErrorFlow::TForm::Steps;
  // Leaving a procedure that handles errors clears Err.
  const bool resumesNext = m_oErrorFlow.oForm == TErrorFlow::TForm::ResumeNext;
  m_bExitClearsErr = resumesNext;
  if (steps) {
    translateSteps(closer, atEnd, finalReturn);
  } else {
    nextStatement();
    translateUntil({closer}, atEnd);
    if (resumesNext) writeLineWithoutComment("Err.Clear();");
  }
  m_oErrorFlow = {};
  m_bTrapsEachStatement = false;
  m_bExitClearsErr = false;
  m_iNextStep = 0;
  return steps;
}

void TPelmoraTranslator::translateSteps(std::string_view closer, TAtEnd atEnd,
                                        const std::string& finalReturn) {
  m_bExitClearsErr = true;
  writeLineWithoutComment("var VBA_step = 0, VBA_handler = null, VBA_failed = null;");
  writeLineWithoutComment("VBA_run: for (;;) {");
  {
    TPelmoraWriter::TIndent loop(m_oWriter);
    writeLineWithoutComment("try {");
    translateStepsBody(closer, atEnd);
    {
      TPelmoraWriter::TIndent tryPart(m_oWriter);
      writeLineWithoutComment("Err.Clear();");
      writeLineWithoutComment(finalReturn);
    }
    writeStepsCatch();
  }
  writeLineWithoutComment("}");
}

// The switch, in the try block.
void TPelmoraTranslator::translateStepsBody(std::string_view closer, TAtEnd atEnd) {
  TPelmoraWriter::TIndent tryPart(m_oWriter);
  writeLineWithoutComment("switch (VBA_step) {");
  {
    TPelmoraWriter::TIndent cases(m_oWriter);
    nextStatement();
    while (true) {
      if (!m_oConv.isCurrentLineConditional()) {
        if (nextIsOneOf({closer})) break;
        if (atEnd == TAtEnd::Close && line().atEnd()) break;
        if (takeStep()) continue;
      }
      TPelmoraWriter::TIndent statement(m_oWriter);
      translate();
    }
  }
  writeLineWithoutComment("}");
}

// A label's case, or the numbered case of the statement ahead; true when a
// label was taken. The first statement is step 0, or "case 0:" comes first.
bool TPelmoraTranslator::takeStep() {
  const std::string label = labelAhead();
  // A declaration does nothing when it runs: no step of its own.
  const std::string& next = line().peek();
  const bool stepped = label.empty() && m_oErrorFlow.bStatementSteps && !trimView(next).empty() &&
                       next != "Dim" && next != "Const";
  if (m_iNextStep == 0 && !stepped) {
    writeLineWithoutComment("case 0:");
    m_iNextStep = 1;
  }
  if (!label.empty()) {
    writeLine("case ", quoted(label), ":");
    line().skipToken();  // the label
    nextStatementAfterBlock();
    return true;
  }
  if (stepped) {
    const std::string step = std::to_string(m_iNextStep++);
    writeLineWithoutComment("case " + step + ": VBA_step = " + step + ";");
  }
  return false;
}

// An error goes to the armed handler, unless one is running already.
void TPelmoraTranslator::writeStepsCatch() {
  writeLineWithoutComment("} catch (e) {");
  {
    TPelmoraWriter::TIndent catchPart(m_oWriter);
    writeLineWithoutComment("if (VBA_handler === null || VBA_failed !== null) throw e;");
    writeLineWithoutComment("VBA.Caught(e);");
    writeLineWithoutComment("VBA_failed = VBA_step;");
    writeLineWithoutComment("VBA_step = VBA_handler;");
  }
  writeLineWithoutComment("}");
}

bool TPelmoraTranslator::isLabelAhead() {
  TPelmoraLine& ln = line();
  const std::string token = ln.peek();
  if (ln.peekTokenType() != TTokenType::Id) return false;
  const std::string rest = ln.getLine();
  if (!rest.starts_with(token)) return false;
  const std::string_view after = trimLeftView(std::string_view(rest).substr(token.size()));
  return after.starts_with(':') && !after.starts_with(":=");
}

std::string TPelmoraTranslator::labelAhead() {
  return isLabelAhead() ? m_oErrorFlow.labelNamed(line().peek()) : "";
}

bool TPelmoraTranslator::isLoopEndLabelAhead() {
  return m_oErrorFlow.isLoopEnd(m_oConv.getCurrentLineNumber()) && isLabelAhead();
}

void TPelmoraTranslator::translateLoopEndLabel() {
  writeLine("// " + line().getToken(true) + ":");
  nextStatementAfterBlock();
}

bool TPelmoraTranslator::translateExactJump(const std::string& token) {
  TPelmoraLine& ln = line();
  const std::string lowered = asciiLower(token);
  if (lowered == "on error resume next" || lowered == "on error goto 0") {
    ln.skipToken();
    translateExactOnError(lowered.ends_with('0') ? "0" : "Next");
    nextStatement();
    return true;
  }
  if (token == "GoTo" && m_oErrorFlow.continuesAt(m_oConv.getCurrentLineNumber())) {
    ln.skipToken();
    ln.skipToken();  // the label
    writeLine("continue;");
    nextStatement();
    return true;
  }
  if (token != "GoTo" && token != "Resume") return false;
  if (m_oErrorFlow.oForm != TErrorFlow::TForm::Steps) return false;
  const std::string target = targetOf(ln.getLine());
  const std::string label = m_oErrorFlow.labelNamed(target);
  if (token == "GoTo") {
    if (label.empty()) return false;
    translateJump(quoted(label), "");
  } else if (target.empty() || target == "0") {
    noteResumeInBlock();
    translateJump("VBA_failed", "VBA_failed = null; Err.Clear(); ");
  } else if (equalsIgnoringAsciiCase(target, "Next")) {
    noteResumeInBlock();
    translateJump("VBA_failed + 1", "VBA_failed = null; Err.Clear(); ");
  } else if (!label.empty()) {
    translateJump(quoted(label), "VBA_failed = null; Err.Clear(); ");
  } else {
    return false;
  }
  return true;
}

void TPelmoraTranslator::noteResumeInBlock() {
  if (m_oErrorFlow.bBlocksAtTop) addNote(TNoteKind::ResumeInBlock);
}

// The GoTo or Resume and its target are taken; `resets` ends the handler.
void TPelmoraTranslator::translateJump(const std::string& step, const std::string& resets) {
  TPelmoraLine& ln = line();
  ln.skipToken();
  if (!trimView(ln.peek()).empty() && ln.peek() != ":") ln.skipToken();
  writeLine("VBA_step = " + step + "; " + resets + "continue VBA_run;");
  nextStatement();
}

// Every On Error statement clears Err.
void TPelmoraTranslator::translateExactOnError(const std::string& target) {
  const bool steps = m_oErrorFlow.oForm == TErrorFlow::TForm::Steps;
  m_bTrapsEachStatement = target == "Next";
  if (target == "Next" || target == "0") {
    writeLine(steps ? "VBA_handler = null; Err.Clear();" : "Err.Clear();");
    return;
  }
  const std::string label = steps ? m_oErrorFlow.labelNamed(target) : "";
  if (label.empty()) {
    writeLine(markManual("On Error GoTo " + target));
    return;
  }
  writeLine("VBA_handler = ", quoted(label), "; Err.Clear();");
}

void TPelmoraTranslator::translateTrapping(bool isCall) {
  TPelmoraWriter::TWrap trap(m_oWriter, kTrapBefore, kTrapAfter);
  if (isCall)
    translateCall();
  else
    translateAssignment();
}
