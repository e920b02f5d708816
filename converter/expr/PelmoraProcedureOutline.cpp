#include "expr/PelmoraProcedureOutline.h"

#include "base/PelmoraText.h"
#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraException.h"

namespace {

// A parameter handed on as a whole argument: "Bump n" inside a procedure
// whose parameter n is, or "Bump x:=n".
struct TPassOn {
  std::string sCaller;
  size_t iParameter;
  std::string sCallee;
  size_t iPlace;          // of the argument, when sNamed is empty
  std::string sNamed;     // the callee's parameter named by ":="
};

// One statement's tokens.
struct TToken {
  std::string sText;
  TTokenType oType;
};

class TProcedureReader {
 public:
  // Each module in turn; then the table of them all.
  void read(const TPreparedSource& source);
  TProcedureTable finish();

 private:
  void readLine(std::string_view text);
  void readHeader();
  void readParameters();
  void readStatement(const std::vector<TToken>& tokens);
  void readCalls(const std::vector<TToken>& tokens);
  void readArguments(const std::vector<TToken>& tokens, size_t from, size_t end,
                     const std::string& callee);
  void markAssigned(std::string_view name);
  int parameterOf(const TToken& token) const;
  void spreadPassOns();

  TPelmoraLine m_oLine;
  TProcedureTable m_oTable;
  TProcedureSignature m_oOpen;  // the procedure being read
  bool m_bInProcedure = false;
  std::vector<TPassOn> m_lstPassOns;
};

void TProcedureReader::read(const TPreparedSource& source) {
  for (size_t i = 0; i + 1 < source.size(); ++i) {
    if (source.isConditional(i)) continue;
    // A line the lexer refuses is left to the translator, which tells where.
    try {
      readLine(source.line(i));
    } catch (const TPelmoraException&) {
    }
  }
  // A procedure left open ends with its module.
  if (m_bInProcedure) m_oTable.add(std::move(m_oOpen));
  m_bInProcedure = false;
}

TProcedureTable TProcedureReader::finish() {
  spreadPassOns();
  return std::move(m_oTable);
}

bool startsWithWord(std::string_view text, std::string_view word) {
  text = trimView(text);
  return text.size() > word.size() && equalsIgnoringAsciiCase(text.substr(0, word.size()), word) &&
         isBlank(text[word.size()]);
}

void TProcedureReader::readLine(std::string_view text) {
  m_oLine.parseLine(text);
  std::vector<TToken> tokens;
  while (true) {
    const std::string& next = m_oLine.peek();
    if (next.empty() || next == ":") {
      if (!tokens.empty()) readStatement(tokens);
      tokens.clear();
      if (next.empty()) return;
      m_oLine.skipToken();
      continue;
    }
    if (tokens.empty() && (next == "Sub" || next == "Function")) {
      // Property procedures are no plain calls: they are left as they are.
      const bool property = startsWithWord(text, "Property") ||
                            text.find(" Property ") != std::string_view::npos;
      if (!property) {
        readHeader();
        continue;
      }
    }
    const TTokenType type = m_oLine.peekTokenType();
    tokens.push_back({m_oLine.getToken(true), type});
  }
}

void TProcedureReader::readHeader() {
  if (m_bInProcedure) m_oTable.add(std::move(m_oOpen));
  m_oOpen = TProcedureSignature();
  m_oOpen.bFunction = m_oLine.getToken(true) == "Function";
  m_oOpen.sName = m_oLine.getToken(true);
  m_bInProcedure = true;
  readParameters();
  // The rest of the header (the result type) is no statement.
  while (!m_oLine.peek().empty() && m_oLine.peek() != ":") m_oLine.skipToken();
}

// "(ByVal a As Long, Optional b As Long = 1, c)".
void TProcedureReader::readParameters() {
  if (m_oLine.peek() != "(") return;
  m_oLine.skipToken();
  while (!m_oLine.peek().empty() && m_oLine.peek() != ")") {
    TParameterSignature parameter;
    while (true) {
      const std::string& word = m_oLine.peek();
      if (word == "ByVal" || word == "ParamArray") parameter.bByRef = false;
      else if (word == "Optional") parameter.bOptional = true;
      else if (word != "ByRef") break;
      m_oLine.skipToken();
    }
    parameter.sName = m_oLine.getToken(true);
    bool typed = false;
    int depth = 0;
    while (!m_oLine.peek().empty() &&
           (depth > 0 || (m_oLine.peek() != "," && m_oLine.peek() != ")"))) {
      const std::string& token = m_oLine.peek();
      if (token == "(") ++depth;
      if (token == ")") --depth;
      if (depth == 0 && token == "=") parameter.bHasDefault = true;
      if (depth == 0 && token == "As") typed = true;
      m_oLine.skipToken();
    }
    // A typed Optional starts at its type's value where none is given;
    // a Variant one is Missing.
    if (parameter.bOptional && typed) parameter.bHasDefault = true;
    m_oOpen.lstParameters.push_back(std::move(parameter));
    if (m_oLine.peek() == ",") m_oLine.skipToken();
  }
  m_oLine.skipToken();  // )
}

int TProcedureReader::parameterOf(const TToken& token) const {
  if (!m_bInProcedure || token.oType != TTokenType::Id) return -1;
  return m_oOpen.parameterIndex(token.sText);
}

void TProcedureReader::markAssigned(std::string_view name) {
  const int at = m_oOpen.parameterIndex(name);
  if (at < 0) return;
  TParameterSignature& parameter = m_oOpen.lstParameters[static_cast<size_t>(at)];
  if (parameter.bByRef) parameter.bAssigned = true;
}

// "p = …", "For p = …", "LSet p = …", "Mid(p, 1) = …" assign p.
void TProcedureReader::readStatement(const std::vector<TToken>& tokens) {
  if (!m_bInProcedure) return;
  if (tokens.front().sText == "End Sub" || tokens.front().sText == "End Function") {
    m_oTable.add(std::move(m_oOpen));
    m_oOpen = TProcedureSignature();
    m_bInProcedure = false;
    return;
  }
  const std::string& first = tokens.front().sText;
  if (tokens.size() > 1 && tokens[1].sText == "=") markAssigned(first);
  if (tokens.size() > 1 && (first == "For" || equalsIgnoringAsciiCase(first, "LSet") ||
                            equalsIgnoringAsciiCase(first, "RSet")))
    markAssigned(tokens[1].sText == "Each" && tokens.size() > 2 ? tokens[2].sText : tokens[1].sText);
  if (tokens.size() > 2 && (equalsIgnoringAsciiCase(first, "Mid") ||
                            equalsIgnoringAsciiCase(first, "Mid$")) && tokens[1].sText == "(")
    markAssigned(tokens[2].sText);
  readCalls(tokens);
}

// Every "Name(…)" of the statement, and a statement "Name a, b".
void TProcedureReader::readCalls(const std::vector<TToken>& tokens) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].oType != TTokenType::Id || tokens[i + 1].sText != "(") continue;
    int depth = 0;
    size_t end = i + 1;
    for (; end < tokens.size(); ++end) {
      if (tokens[end].sText == "(") ++depth;
      if (tokens[end].sText == ")" && --depth == 0) break;
    }
    readArguments(tokens, i + 2, end, tokens[i].sText);
  }
  const bool statementCall = tokens.front().oType == TTokenType::Id && tokens.size() > 1 &&
                             tokens[1].sText != "=" && tokens[1].sText != "(" &&
                             tokens[1].sText != ".";
  if (statementCall) readArguments(tokens, 1, tokens.size(), tokens.front().sText);
}

// The arguments in [from, end), split at the commas outside parentheses.
void TProcedureReader::readArguments(const std::vector<TToken>& tokens, size_t from, size_t end,
                                     const std::string& callee) {
  size_t place = 0;
  size_t start = from;
  int depth = 0;
  for (size_t i = from; i <= end && i <= tokens.size(); ++i) {
    const bool atEnd = i == end || i == tokens.size();
    if (!atEnd && tokens[i].sText == "(") ++depth;
    if (!atEnd && tokens[i].sText == ")") --depth;
    if (!atEnd && (depth > 0 || tokens[i].sText != ",")) continue;
    const size_t length = i - start;
    if (length == 1 && parameterOf(tokens[start]) >= 0)
      m_lstPassOns.push_back({m_oOpen.sName, static_cast<size_t>(parameterOf(tokens[start])), callee,
                              place, {}});
    if (length == 3 && tokens[start + 1].sText == ":=" && parameterOf(tokens[start + 2]) >= 0)
      m_lstPassOns.push_back({m_oOpen.sName, static_cast<size_t>(parameterOf(tokens[start + 2])),
                              callee, 0, tokens[start].sText});
    ++place;
    start = i + 1;
  }
}

// A parameter passed on to one that is assigned is assigned too, through
// any number of calls.
void TProcedureReader::spreadPassOns() {
  bool changed = true;
  while (changed) {
    changed = false;
    for (const TPassOn& passOn : m_lstPassOns) {
      const TProcedureSignature* callee = m_oTable.find(passOn.sCallee);
      TProcedureSignature* caller = m_oTable.find(passOn.sCaller);
      if (!callee || !caller) continue;
      const int place = passOn.sNamed.empty() ? static_cast<int>(passOn.iPlace)
                                              : callee->parameterIndex(passOn.sNamed);
      if (place < 0 || static_cast<size_t>(place) >= callee->lstParameters.size()) continue;
      if (!callee->lstParameters[static_cast<size_t>(place)].bAssigned) continue;
      TParameterSignature& parameter = caller->lstParameters[passOn.iParameter];
      if (parameter.bByRef && !parameter.bAssigned) {
        parameter.bAssigned = true;
        changed = true;
      }
    }
  }
}

}  // namespace

TProcedureTable outlineProcedures(const TPreparedSource& source) {
  return outlineProcedures(std::vector<const TPreparedSource*>{&source});
}

TProcedureTable outlineProcedures(const std::vector<const TPreparedSource*>& sources) {
  TProcedureReader reader;
  for (const TPreparedSource* source : sources) reader.read(*source);
  return reader.finish();
}
