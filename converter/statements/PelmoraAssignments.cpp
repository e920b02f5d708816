// Assignments, procedure calls, labels and ":"-separated statements.
#include "statements/PelmoraTranslator.h"
#include "statements/PelmoraPatterns.h"
#include "base/PelmoraText.h"
#include "expr/PelmoraValueKinds.h"
#include "lexer/PelmoraWords.h"

namespace {

// A call without parentheses: what may begin its first argument.
bool beginsArgument(const std::string& next, TTokenType type) {
  if (type == TTokenType::Id || type == TTokenType::Num || type == TTokenType::Str ||
      type == TTokenType::Hex || type == TTokenType::Date)
    return true;
  for (std::string_view word : {"-", "+", "Not", "New", "ByVal", "ByRef"})
    if (next == word) return true;
  return false;
}

bool isSeparator(const std::string& token) { return token == "," || token == ";"; }

// "Array(5)": with "new" in front, an empty array of 5 elements; "Array(2.5)"
// and "Array(-1)" stop with an error.
bool isArrayOfOneNumber(std::string_view value) {
  if (!value.starts_with("Array(") || !value.ends_with(")")) return false;
  return isNumberLiteral(value.substr(6, value.size() - 7));
}

// A sum, difference or product as the exact writer writes one ("n + 1"),
// outside any string or call.
bool isArithmetic(std::string_view value) {
  return findTopLevel(value, " + ") != std::string_view::npos ||
         findTopLevel(value, " - ") != std::string_view::npos ||
         findTopLevel(value, " * ") != std::string_view::npos;
}

}  // namespace

void TPelmoraTranslator::translateAssignment() { translateAssignment(nullptr); }

// `rereadSource`: the statement's text, when the line has been prepared anew
// under it.
void TPelmoraTranslator::translateAssignment(const std::string* rereadSource) {
  TPelmoraLine& ln = line();
  const size_t start = ln.getPosition();
  if (m_bExact && translateTextStatement()) return;
  std::string name = m_oExpr.getName();

  if (ln.peek() == ":") {  // a label
    discardNotes();
    writeLine(markManual(name + " " + trim(ln.getRest())));
    m_oConv.advance();
    return;
  }

  const int32_t lineNumber = m_oConv.getCurrentLineNumber();
  if (m_iRereadLine != lineNumber && ln.peek() == ",") {
    // "MsgBox (a), b": the name took "(a)" as its argument list; re-read the
    // line as "MsgBox ((a), b)". A line is re-read at most once, also when
    // the re-read line brings the statement round again after a ":".
    // The re-read takes the whole line, so a statement after a ":" is left
    // for manual work instead.
    if (ln.colonTaken()) {
      writeForManualWork(ln.getLineFrom(start));
      return;
    }
    const std::string original = ln.getOriginal();
    const size_t blank = original.find(' ');
    if (blank != std::string::npos) {
      m_iRereadLine = lineNumber;
      discardNotes();  // the statement is read again
      const std::string source = rereadSource ? *rereadSource : ln.getLineFrom(start);
      ln.parseLine(original);
      const std::string prepared = m_oConv.getCurrentLineAsString();
      std::string rewritten = prepared.substr(0, std::min(blank + 1, prepared.size()));
      rewritten += "(";
      if (blank + 1 < prepared.size()) rewritten += trim(std::string_view(prepared).substr(blank + 1));
      rewritten += ")";
      if (ln.hasComment()) rewritten += "' " + ln.getComment();
      ln.parseLine(rewritten);
      translateAssignment(&source);
      return;
    }
  }

  std::string statement;
  const std::string& next = ln.peek();
  if (next == "=") {
    ln.skipToken();  // =
    // The value goes to the return variable: of the Function by its name,
    // of a Property Get also by the property's name in any letter case.
    const std::string& property = m_oNames.getPropertyName();
    const std::string* targetType = nullptr;
    if (name == m_oNames.getFunctionName() ||
        (!property.empty() && asciiLower(name) == asciiLower(property))) {
      name = "_" + m_oNames.getFunctionName();
      targetType = &m_oNames.getFunctionResultType();
    } else if (const std::string_view variable = m_oNames.exactVariable(name); !variable.empty()) {
      targetType = m_oNames.getDeclaredType(std::string(variable));
    } else {
      noteByRefAssignment(name);
      targetType = m_oNames.getDeclaredType(name);
      if (!targetType) targetType = arrayElementType(name, m_oNames);
    }
    std::string prefix;
    if (ln.peek() == "New") {
      ln.skipToken();
      prefix = "new ";
    } else if (ln.peek().starts_with("Array")) {
      prefix = "new ";
      m_oNames.declareName(name);
    }
    std::string value = m_oExpr.getExpression();
    if (m_bExact) {
      // The runtime's Array, called without new, is VBA's.
      if (value.starts_with("Array(")) prefix.clear();
      if (targetType) value = convertedForAssignment(name, *targetType, std::move(value));
      // VBA copies an array on assignment.
      if (m_oNames.isArrayName(value) || (m_oNames.isArrayName(name) && isWord(value)))
        value = "VBA.Copy(" + value + ")";
    }
    if (!prefix.empty() && isArrayOfOneNumber(value)) addNote(TNoteKind::ArrayOfOneNumber);
    if (inClass() && prefix == "new " && !value.ends_with(')')) value += "()";
    statement = inClass() ? indexedSetterCall(name, prefix + value) : std::string();
    if (statement.empty() && m_bExact) statement = itemAssignment(name, prefix + value);
    if (statement.empty()) statement = name + " = " + prefix + value;
  } else if (m_bExact && asciiLower(name) == "debug.print" &&
             beginsArgument(next, ln.peekTokenType())) {
    statement = "Debug.Print(" + joinPrintItems(readArgumentList(true)) + ")";
  } else if (beginsArgument(next, ln.peekTokenType())) {
    statement = name + "(" + m_oExpr.writeArguments(name, readArgumentList(true)) + ")";
  } else {
    const std::string rest = trim(ln.getRest());
    if (rest.empty() && !TPelmoraPatterns::get().reEndsWithCall.search(name))
      statement = name + "()";
    else
      statement = name + " " + rest;
  }
  trimInPlace(statement);
  statement += ';';
  if (needsManualWork()) {
    writeForManualWork(rereadSource ? *rereadSource : ln.getLineFrom(start));
    return;
  }
  writeLine(std::move(statement));
  nextStatement();
}

// VBA converts a value to the variable's declared type on assignment:
// "i = 2.5" with i As Integer gives "i = CInt(2.5)", which rounds to even
// and raises Overflow or Type mismatch as VBA does. Arithmetic on whole
// numbers assigned to a Long stays as written ("n = n + 1"), its overflow
// unchecked, which the variable's first such line in the procedure tells.
std::string TPelmoraTranslator::convertedForAssignment(const std::string& name,
                                                       const std::string& type, std::string value) {
  const TValueKind kind = m_oExpr.getLastKind();
  const std::string_view conversion = assignmentConversion(type, kind, value);
  if (conversion.empty()) {
    if (kind != TValueKind::WholeNumber || kindOfType(type) != TValueKind::WholeNumber ||
        !isArithmetic(value))
      return value;
    // An Integer or a Byte passes its range in everyday arithmetic: checked.
    const std::string spelling = typeSpelling(type);
    if (spelling == "Integer" || spelling == "Byte")
      return std::string(assignmentConversion(type, TValueKind::Number, value)) + "(" + value + ")";
    if (m_oNames.firstUncheckedOverflow(name)) addNote(TNoteKind::UncheckedOverflow, spelling);
    return value;
  }
  return std::string(conversion) + "(" + value + ")";
}

void TPelmoraTranslator::translateCall() {
  TPelmoraLine& ln = line();
  const size_t start = ln.getPosition();
  ln.skipToken();  // Call
  const std::string name = m_oExpr.getName();
  std::string statement;
  const std::string& next = ln.peek();
  if (next.empty() || next == ":")
    statement = name + (TPelmoraPatterns::get().reEndsWithCall.search(name) ? ";" : "();");
  else if (next == "(")
    statement = name + readArguments(false) + ";";
  else
    statement = name + "(" + m_oExpr.writeArguments(name, readArgumentList(false)) + ");";
  if (needsManualWork()) {
    writeForManualWork(ln.getLineFrom(start));
    return;
  }
  writeLine(std::move(statement));
  nextStatement();
}

// The arguments of a call written without parentheses, up to the end of the
// line or a ":"; for a statement (`iStatement`) also up to a keyword other
// than ByVal and ByRef, which are dropped. An omitted argument, before a
// separator ("," or Print's ";") or after a last one, reads "undefined".
std::string TPelmoraTranslator::readArguments(bool iStatement) {
  return joinArguments(readArgumentList(iStatement));
}

// The same arguments one by one, an omitted one marked so.
std::vector<TArgument> TPelmoraTranslator::readArgumentList(bool iStatement) {
  TPelmoraLine& ln = line();
  std::vector<TArgument> arguments;
  bool separated = false;
  bool semicolon = false;
  while (true) {
    const std::string* next = &ln.peek();
    if (next->empty() || *next == ":") break;
    if (iStatement) {
      if (isTokenType(TTokenType::Key)) {
        if (*next != "ByVal" && *next != "ByRef") break;
        ln.skipToken();
        next = &ln.peek();
      }
    }
    if (isSeparator(*next)) {
      arguments.push_back({{}, {}, true, separated, semicolon});
    } else {
      m_oExpr.takeArgumentName();
      std::string text = m_oExpr.getExpression();
      arguments.push_back({m_oExpr.takeArgumentName(), std::move(text), false, separated, semicolon});
    }
    separated = false;
    semicolon = false;
    if (isSeparator(ln.peek())) {
      semicolon = ln.peek() == ";";
      ln.skipToken();
      separated = true;
      const std::string& after = ln.peek();
      if (after.empty() || after == ":") arguments.push_back({{}, {}, true, true, semicolon});
    }
  }
  return arguments;
}

// True when tokens are left on the line that the statement did not read, or
// reading the line found a fault.
bool TPelmoraTranslator::needsManualWork() {
  if (line().hasFault()) return true;
  const std::string& next = line().peek();
  return !next.empty() && next != ":";
}

// The statement's whole text, commented out for manual work; on to the next line.
void TPelmoraTranslator::writeForManualWork(const std::string& source) {
  discardNotes();
  writeLine(markManual(source));
  m_oConv.advance();
}
