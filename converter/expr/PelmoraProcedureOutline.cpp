#include "expr/PelmoraProcedureOutline.h"

#include <cctype>

#include "base/PelmoraText.h"
#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraException.h"

namespace {

// A parameter handed on as a whole argument: "Bump n" inside a procedure
// whose parameter n is, or "Bump x:=n".
struct TPassOn {
  std::string sModule;  // of the caller
  std::string sCaller;
  size_t iParameter;
  std::string sCallee;
  std::string sCalleeModule;  // "Util" of "Util.Log n"; else the caller's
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
  void read(const TModuleSource& module);
  TProcedureTable finish();

 private:
  bool mayMatter(std::string_view text) const;
  void readLine(std::string_view text);
  void readHeader(bool isPrivate);
  void readParameters();
  void readStatement(const std::vector<TToken>& tokens);
  void readCalls(const std::vector<TToken>& tokens);
  void readArgument(const std::vector<TToken>& tokens, size_t from, size_t end, size_t callee,
                    size_t place);
  void markAssigned(std::string_view name);
  int parameterOf(const TToken& token) const;
  void spreadPassOns();

  TPelmoraLine m_oLine;
  TProcedureTable m_oTable;
  std::string m_sModule;        // the module being read
  TProcedureSignature m_oOpen;  // the procedure being read
  bool m_bInProcedure = false;
  std::vector<TPassOn> m_lstPassOns;
};

void TProcedureReader::read(const TModuleSource& module) {
  m_sModule = module.sName;
  const TPreparedSource& source = *module.pSource;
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

bool isNameCharacter(char c) {
  return isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// `word` (lower case) stands in `lowered` as a whole word.
bool containsWord(std::string_view lowered, std::string_view word) {
  for (size_t at = lowered.find(word); at != std::string_view::npos; at = lowered.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !isNameCharacter(lowered[at - 1])) &&
        (end == lowered.size() || !isNameCharacter(lowered[end])))
      return true;
  }
  return false;
}

// Inside a procedure only a line that may name one of its parameters, or
// end it ("End Sub"), needs its tokens; most lines of a module are passed over.
bool TProcedureReader::mayMatter(std::string_view text) const {
  if (!m_bInProcedure) return true;
  const std::string lowered = asciiLower(text);
  if (containsWord(lowered, "sub") || containsWord(lowered, "function")) return true;
  for (const TParameterSignature& parameter : m_oOpen.lstParameters)
    if (containsWord(lowered, asciiLower(parameter.sName))) return true;
  return false;
}

void TProcedureReader::readLine(std::string_view text) {
  if (!mayMatter(text)) return;
  m_oLine.parseLine(text);
  std::vector<TToken> tokens;
  while (true) {
    const std::string& next = m_oLine.peek();
    // The end marker is never taken: a line that reads as one ends here.
    if (next.empty() || next == ":" || next == TPelmoraLine::kEndMarker) {
      if (!tokens.empty()) readStatement(tokens);
      tokens.clear();
      if (next != ":") return;
      m_oLine.skipToken();
      continue;
    }
    if (tokens.empty() && (next == "Sub" || next == "Function")) {
      // Property procedures are no plain calls: they are left as they are.
      const bool property = startsWithWord(text, "Property") ||
                            text.find(" Property ") != std::string_view::npos;
      if (!property) {
        readHeader(startsWithWord(text, "Private"));
        continue;
      }
    }
    const TTokenType type = m_oLine.peekTokenType();
    tokens.push_back({m_oLine.getToken(true), type});
  }
}

void TProcedureReader::readHeader(bool isPrivate) {
  if (m_bInProcedure) m_oTable.add(std::move(m_oOpen));
  m_oOpen = TProcedureSignature();
  m_oOpen.sModule = m_sModule;
  m_oOpen.bPrivate = isPrivate;
  m_oOpen.bFunction = m_oLine.getToken(true) == "Function";
  m_oOpen.sName = m_oLine.getToken(true);
  m_bInProcedure = true;
  readParameters();
  // The rest of the header (the result type) is no statement.
  while (!m_oLine.nothingLeft() && m_oLine.peek() != ":") m_oLine.skipToken();
}

// "(ByVal a As Long, Optional b As Long = 1, c)".
void TProcedureReader::readParameters() {
  if (m_oLine.peek() != "(") return;
  m_oLine.skipToken();
  while (!m_oLine.nothingLeft() && m_oLine.peek() != ")") {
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
    while (!m_oLine.nothingLeft() &&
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

// The token naming the callee of a statement "Name a, b" or "Module.Name a, b".
size_t statementCallee(const std::vector<TToken>& tokens) {
  const bool qualified = tokens.size() > 2 && tokens[0].oType == TTokenType::Id &&
                         tokens[1].sText == ".";
  const size_t at = qualified ? 2 : 0;
  if (tokens.size() <= at + 1 || tokens[at].oType != TTokenType::Id) return std::string::npos;
  const std::string& next = tokens[at + 1].sText;
  return next == "=" || next == "(" || next == "." ? std::string::npos : at;
}

// Every "Name(…)" of the statement, and a statement "Name a, b", in one
// pass: the argument lists open at a token are a stack.
void TProcedureReader::readCalls(const std::vector<TToken>& tokens) {
  struct TOpenList {
    size_t iCallee;  // the token naming the callee, or kNone for a group
    size_t iArgumentStart;
    size_t iPlace;
  };
  constexpr size_t kNone = std::string::npos;
  std::vector<TOpenList> open;
  const size_t callee = statementCallee(tokens);
  const bool statementCall = callee != kNone;
  if (statementCall) open.push_back({callee, callee + 1, 0});
  const size_t base = open.size();
  const auto endArgument = [&](TOpenList& list, size_t end) {
    if (list.iCallee != kNone)
      readArgument(tokens, list.iArgumentStart, end, list.iCallee, list.iPlace);
    ++list.iPlace;
    list.iArgumentStart = end + 1;
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i].sText;
    if (token == "(") {
      const bool call = i > 0 && tokens[i - 1].oType == TTokenType::Id;
      open.push_back({call ? i - 1 : kNone, i + 1, 0});
    } else if (token == "," && !open.empty()) {
      endArgument(open.back(), i);
    } else if (token == ")" && open.size() > base) {
      endArgument(open.back(), i);
      open.pop_back();
    }
  }
  if (statementCall) endArgument(open.front(), tokens.size());
}

// The module named before the callee at `at` ("Util" of "Util.Log"), else
// the module being read.
std::string calleeModule(const std::vector<TToken>& tokens, size_t at, const std::string& own) {
  const bool qualified =
      at >= 2 && tokens[at - 1].sText == "." && tokens[at - 2].oType == TTokenType::Id;
  return qualified ? tokens[at - 2].sText : own;
}

// The argument in [from, end) of a call of the token at `callee`: a
// parameter of the procedure being read, handed on whole.
void TProcedureReader::readArgument(const std::vector<TToken>& tokens, size_t from, size_t end,
                                    size_t callee, size_t place) {
  const size_t length = end - from;
  const bool named = length == 3 && tokens[from + 1].sText == ":=";
  const int parameter = length == 1 ? parameterOf(tokens[from])
                        : named       ? parameterOf(tokens[from + 2])
                                      : -1;
  if (parameter < 0) return;
  m_lstPassOns.push_back({m_sModule, m_oOpen.sName, static_cast<size_t>(parameter),
                          tokens[callee].sText, calleeModule(tokens, callee, m_sModule),
                          named ? 0 : place, named ? tokens[from].sText : std::string()});
}

// A parameter passed on to one that is assigned is assigned too, through
// any number of calls.
void TProcedureReader::spreadPassOns() {
  bool changed = true;
  while (changed) {
    changed = false;
    for (const TPassOn& passOn : m_lstPassOns) {
      const TProcedureSignature* callee = m_oTable.find(passOn.sCallee, passOn.sCalleeModule);
      TProcedureSignature* caller = m_oTable.find(passOn.sCaller, passOn.sModule);
      if (!callee || !caller) continue;
      const int place = passOn.sNamed.empty() ? static_cast<int>(passOn.iPlace)
                                              : callee->parameterIndex(passOn.sNamed);
      if (place < 0 || static_cast<size_t>(place) >= callee->lstParameters.size()) continue;
      if (!callee->lstParameters[static_cast<size_t>(place)].bAssigned) continue;
      // Of two procedures of one name in a module the first stays: the
      // place may be another's.
      if (passOn.iParameter >= caller->lstParameters.size()) continue;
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
  return outlineProcedures(std::vector<TModuleSource>{{{}, &source}});
}

TProcedureTable outlineProcedures(const std::vector<TModuleSource>& modules) {
  TProcedureReader reader;
  for (const TModuleSource& module : modules) reader.read(module);
  return reader.finish();
}
