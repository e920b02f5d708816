// Sub and Function blocks, parameter lists and Exit statements.
#include "statements/PelmoraTranslator.h"
#include "base/PelmoraText.h"
#include "expr/PelmoraValueKinds.h"
#include "pelmora/PelmoraMarks.h"

void TPelmoraTranslator::translateSub() {
  TBlockScope block(*this, "Sub");
  TPelmoraLine& ln = line();
  m_oNames.enterSub();
  ln.skipToken();  // Sub
  const std::string name = ln.getToken(true);
  const std::string head = enterProcedure(name);
  m_oNames.setProcedureName(name);
  readStaticProcedure();
  const std::string parameters = translateParameters();
  writeLine(head, "(", parameters, ") {");
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    translateProcedureBody("End Sub", TAtEnd::Close, "return;");
    ln.skipToken();  // End Sub
  }
  writeLine("}");
  leaveProcedure();
  m_oNames.leaveSub();
  m_oConv.advance();
}

void TPelmoraTranslator::translateFunction() {
  TBlockScope block(*this, "Function");
  TPelmoraLine& ln = line();
  m_oNames.enterSub();
  ln.skipToken();  // Function
  const std::string declared = ln.getToken(true);
  const std::string typeCharacter(ln.getTypeCharacter());  // "%" of "F%()"
  const std::string head = enterProcedure(declared);
  m_oNames.setProcedureName(declared);
  readStaticProcedure();
  const std::string name = functionResult(declared);
  m_oNames.setFunctionName(name);
  if (ln.isPropertyGet() && name.starts_with("Get")) m_oNames.setPropertyName(name.substr(3));
  if (inClass()) m_oNames.setPropertyName(name);
  const std::string parameters = translateParameters();

  // The result type as written, without the word As: "As Long" gives "Long".
  // A ":" ends it: the body may begin on the header line.
  std::string resultType;
  while (ln.hasToken() && ln.peek() != ":") {
    ln.getToken(true);
    if (asciiUpper(ln.getCurrentToken()) != "AS") {
      resultType += ln.getCurrentToken();
    } else {
      ln.skipToken();
      resultType += ln.getCurrentToken();
    }
  }
  const std::string declaredResult = resultType.empty() ? typeCharacter : resultType;
  if (!resultType.empty()) resultType = " // " + resultType;

  writeLine(head, "(", parameters, ") {", resultType);
  {
    TPelmoraWriter::TIndent body(m_oWriter);
    if (m_bExact && !name.empty()) {
      writeExactFunctionResult(name, declaredResult);
    } else if (!name.empty()) {
      noteFunctionResult(declaredResult, "_" + name);
      writeLine("var _", name, " = \"\"; // Stores return value");
    }
    const std::string finalReturn = name.empty() ? "return;" : "return _" + name + ";";
    const bool returned = translateProcedureBody("End Function", TAtEnd::Fail, finalReturn);
    ln.skipToken();  // End Function
    if (!name.empty() && !returned) writeLine(finalReturn);
  }
  m_oNames.setFunctionName("");
  m_oNames.setPropertyName("");
  writeLine("}");
  leaveProcedure();
  m_oNames.leaveSub();
  m_oConv.advance();
}

// "(ByVal a As Long, Optional b As Long = 1)" gives "a, /*Optional*/b = 1":
// the script applies a default to an argument left out, which reads
// undefined. "ParamArray args()" gives the rest parameter "...args". Array
// parameters ("arr()") are registered as array names; for the notes, the
// parameters' types and which of them VBA passes ByRef (all but ByVal).
std::string TPelmoraTranslator::translateParameters() {
  TPelmoraLine& ln = line();
  if (ln.peek() != "(") return "";
  ln.skipToken();  // (
  std::string text;
  while (ln.peek() != ")") {
    std::string prefix;
    bool byValue = false;
    bool optional = false;
    while (true) {  // any run of modifiers, each written in source order
      if (ln.peek() == "ByRef") {
        prefix += "/*ByRef*/";
      } else if (ln.peek() == "Optional") {
        prefix += "/*Optional*/";
        optional = true;
      } else if (ln.peek() == "ByVal") {
        byValue = true;
      } else if (ln.peek() == "ParamArray") {
        prefix += "...";
      } else {
        break;
      }
      ln.skipToken();
    }
    const std::string bare = ln.peek();
    const std::string full = m_oExpr.getName();
    if (bare != full) m_oNames.declareName(bare);
    if (keepsNotes() && !byValue && !full.empty()) m_oNames.addByRefParameter(bare);
    text += prefix + bare;
    std::string type;
    if (ln.peek() == "As") {
      ln.skipToken();
      type = m_oExpr.getName();
    }
    if (keepsNotes() && bare == full) m_oNames.declareVariable(bare, type);
    if (m_bExact && takesAsCell(bare)) m_oNames.addCellParameter(bare);
    std::string defaultText;
    if (m_bExact && bare != full) m_oNames.declareArrayType(bare, type);
    if (keepsNotes() && optional && ln.peek() != "=" && kindOfType(type) != TValueKind::Unknown) {
      if (m_bExact)
        defaultText = startValueOfType(type);
      else
        addNote(TNoteKind::OptionalDefault, typeSpelling(type));
    }
    if (ln.peek() == "=") {
      ln.skipToken();
      defaultText = m_oExpr.getExpression();
    }
    if (optional && m_bExact) defaultText = parameterDefault(bare, std::move(defaultText));
    if (!defaultText.empty()) text += " = " + defaultText;
    if (ln.peek() == ",") text += ln.getToken(true) + " ";
  }
  ln.skipToken();  // )
  return text;
}

// A class's methods are none of the table's: their parameters stay plain.
bool TPelmoraTranslator::takesAsCell(const std::string& parameter) const {
  if (inClass()) return false;
  const TProcedureSignature* procedure = m_oNames.findProcedure(m_oNames.getProcedureName());
  const int place = procedure ? procedure->parameterIndex(parameter) : -1;
  return place >= 0 && procedure->lstParameters[static_cast<size_t>(place)].bAssigned;
}

// A parameter the procedure assigns is the caller's cell: an Optional one
// left out is a cell of its own, holding the default or Missing.
std::string TPelmoraTranslator::parameterDefault(const std::string& name, std::string defaultText) {
  if (!takesAsCell(name)) return defaultText;
  return "VBA.ByVal(" + (defaultText.empty() ? std::string("VBA.Missing") : defaultText) + ")";
}

// The return variable starts at the result type's value, as VBA's does;
// a Variant result starts Empty.
void TPelmoraTranslator::writeExactFunctionResult(const std::string& name,
                                                  const std::string& declaredResult) {
  const std::string_view typed = typeOfTypeCharacter(std::string_view(declaredResult).substr(0, 1));
  const std::string type = typed.empty() ? declaredResult : std::string(typed);
  m_oNames.setFunctionResultType(type);
  const std::string_view start = startValueOfType(type);
  if (start.empty())
    writeLine("var _", name, "; // Stores return value");
  else
    writeLine("var _", name, " = ", start, "; // Stores return value");
}

void TPelmoraTranslator::translateExit() {
  TPelmoraLine& ln = line();
  ln.skipToken();  // Exit
  const std::string kind = ln.getToken(true);
  // Property procedures have become Functions; "Property" is no keyword, so
  // its letter case is as written.
  const bool leavesProperty =
      !m_oNames.getFunctionName().empty() && asciiLower(kind) == "property";
  const bool leavesProcedure = kind == "Sub" || kind == "Function" || leavesProperty;
  if (leavesProcedure && m_bExitClearsErr) writeLineWithoutComment("Err.Clear();");
  if (kind == "For" || kind == "While" || kind == "Do")
    writeLine("break;");
  else if (kind == "Sub")
    writeLine("return;");
  else if (kind == "Function" || leavesProperty)
    writeLine("return _", m_oNames.getFunctionName(), ";");
  else
    writeLine(ln.getRest(), std::string(TPelmoraMarks::kBug));
  m_oConv.advance();
}
