// Assignments, procedure calls, labels and ":"-separated statements.
#include "statements/PelmoraTranslator.h"
#include "statements/PelmoraPatterns.h"
#include "base/PelmoraText.h"

void TPelmoraTranslator::translateAssignment() {
  TPelmoraLine& ln = line();
  std::string name = m_oExpr.getName();

  if (ln.peek() == ":") {  // a label
    writeLine(markManual(name + " " + trim(ln.getRest())));
    m_oConv.advance();
    return;
  }

  const int32_t lineNumber = m_oConv.getCurrentLineNumber();
  if (m_iRereadLine != lineNumber && ln.peek() == ",") {
    // "MsgBox (a), b": the name took "(a)" as its argument list; re-read the
    // line as "MsgBox ((a), b)". A line is re-read at most once, also when
    // the re-read line brings the statement round again after a ":".
    const std::string original = ln.getOriginal();
    const size_t blank = original.find(' ');
    if (blank != std::string::npos) {
      m_iRereadLine = lineNumber;
      ln.parseLine(original);
      const std::string prepared = m_oConv.getCurrentLineAsString();
      std::string rewritten = prepared.substr(0, std::min(blank + 1, prepared.size()));
      rewritten += "(";
      if (blank + 1 < prepared.size()) rewritten += trim(std::string_view(prepared).substr(blank + 1));
      rewritten += ")";
      if (ln.hasComment()) rewritten += "' " + ln.getComment();
      ln.parseLine(rewritten);
      translateAssignment();
      return;
    }
  }

  std::string statement;
  if (ln.peek() == "=") {
    ln.skipToken();  // =
    if (name == m_oNames.getFunctionName()) name = "_" + name;
    std::string prefix;
    if (ln.peek() == "New") {
      ln.skipToken();
      prefix = "new ";
    } else if (ln.peek().starts_with("Array")) {
      prefix = "new ";
      m_oNames.declareName(name);
    }
    statement = std::move(name);
    statement += " = ";
    statement += prefix;
    statement += m_oExpr.getExpression();
  } else if (isTokenType(TTokenType::Id) || isTokenType(TTokenType::Num) ||
             isTokenType(TTokenType::Str) || ln.peek() == "-") {
    std::string arguments;
    while (!ln.peek().empty() && !isTokenType(TTokenType::Key) && ln.peek() != ":") {
      arguments += m_oExpr.getExpression();
      if (ln.peek() == ",") arguments += ln.getToken(true) + " ";
    }
    statement = name + "(" + arguments + ")";
  } else {
    const std::string rest = trim(ln.getRest());
    if (rest.empty() && !TPelmoraPatterns::get().reEndsWithCall.search(name))
      statement = name + "()";
    else
      statement = name + " " + rest;
  }
  trimInPlace(statement);
  statement += ';';
  writeLine(std::move(statement));

  if (ln.peek() == ":")
    ln.skipToken();  // the next statement follows on this line
  else
    m_oConv.advance();
}

void TPelmoraTranslator::translateCall() {
  TPelmoraLine& ln = line();
  ln.skipToken();  // Call
  const std::string name = m_oExpr.getName();
  std::string arguments;
  auto readArguments = [&] {
    while (!ln.peek().empty()) {
      arguments += m_oExpr.getExpression();
      if (ln.peek() == ",") arguments += ln.getToken(true) + " ";
    }
  };
  if (ln.peek().empty()) {
    writeLine(name, TPelmoraPatterns::get().reEndsWithCall.search(name) ? ";" : "();");
  } else if (ln.peek() == "(") {
    readArguments();
    writeLine(name, arguments, ";");
  } else {
    readArguments();
    writeLine(name, "(", arguments, ");");
  }
  m_oConv.advance();
}
