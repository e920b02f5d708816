/*
 * Finds the names a module reads that nothing defines. TNameWalker reads each prepared line
 * outside conditional compilation and skips Enum and Type blocks. A procedure header opens a new
 * scope seeded with that procedure's locals, and each line is split at colons into statements.
 * Declarations, For variables and plain assignments define names in the current scope, while other
 * identifiers are recorded as uses with that scope. Uses are judged only after all lines are read,
 * so an assignment later in a procedure still defines an earlier read.
 */
#include "project/PelmoraUndefinedNames.h"

#include <string_view>
#include <unordered_set>

#include "base/PelmoraText.h"
#include "expr/PelmoraRuntimeNames.h"
#include "lexer/PelmoraLine.h"

namespace {

// The words of VBA itself, lower case: statements, types, operators.
const std::unordered_set<std::string_view>& vbaWords() {
  // Built once on first call; keys are lower case and are compared against lowered names.
  static const std::unordered_set<std::string_view> kWords = {
      "and", "as", "boolean", "byref", "byte", "byval", "call", "case", "const", "currency",
      "date", "declare", "dim", "do", "double", "each", "else", "elseif", "empty", "end", "enum",
      "erase", "error", "event", "exit", "false", "for", "friend", "function", "get", "global",
      "gosub", "goto", "if", "implements", "in", "integer", "is", "let", "like", "lib", "long",
      "longlong", "longptr", "loop", "lset", "me", "mod", "new", "next", "not", "nothing", "null",
      "object", "on", "optional", "or", "paramarray", "preserve", "private", "property", "ptrsafe",
      "public", "raiseevent", "redim", "rem", "resume", "return", "rset", "select", "set",
      "single", "static", "step", "stop", "string", "sub", "then", "to", "true", "type", "typeof",
      "until", "variant", "wend", "while", "with", "withevents", "xor", "eqv", "imp", "addressof",
      "attribute", "option", "explicit", "compare", "base", "text", "binary", "database",
      "module", "any", "decimal", "open", "close", "print", "write", "input", "line", "put",
      "seek", "lock", "unlock", "width", "shared", "read", "access", "append", "output", "random",
      "downto", "isnot", "andalso", "orelse"};
  return kWords;
}

struct TToken {
  std::string sText;
  TTokenType oType;
};

// One reading of a name, judged once the procedure's own names are all known.
struct TUse {
  std::string sName;
  int32_t iSourceLine;
  // Index into m_scopes of the procedure whose line made the use.
  size_t iScope;
};

bool isOneOf(const std::string& text, std::initializer_list<std::string_view> words) {
  for (const std::string_view word : words)
    if (text == word) return true;
  return false;
}

class TNameWalker {
 public:
  TNameWalker(const TPreparedSource& source, const TModuleOutline& outline,
              const TProjectNames& project)
      : m_oSource(source), m_oOutline(outline), m_oProject(project) {
    // The outline's module-level names and the module's own lowered name make up what every scope
    // can see.
    for (const std::string& name : outline.lstModuleNames) m_moduleNames.insert(name);
    m_moduleNames.insert(asciiLower(outline.sName));
    // Scope 0 exists from the start, so module-level lines have somewhere to define into.
    m_scopes.emplace_back();
  }

  std::vector<TUndefinedName> walk();

 private:
  void readLine(size_t index);
  bool skipsBlockLine(std::string_view text);
  void readStatement(const std::vector<TToken>& tokens, bool endedByColon);
  void readDeclaration(const std::vector<TToken>& tokens, size_t from);
  void readExpressions(const std::vector<TToken>& tokens, size_t from);
  void readName(const std::vector<TToken>& tokens, size_t at);
  void define(const std::string& name) { m_scopes[m_iScope].insert(asciiLower(name)); }
  bool isDefined(const TUse& use) const;

  const TPreparedSource& m_oSource;
  const TModuleOutline& m_oOutline;
  const TProjectNames& m_oProject;
  TPelmoraLine m_oLine;
  std::unordered_set<std::string> m_moduleNames;
  // Scope 0 is the module; one more per procedure, with its own names.
  std::vector<std::unordered_set<std::string>> m_scopes;
  size_t m_iScope = 0;
  bool m_bInBlock = false;  // inside an Enum or Type block
  int32_t m_iSourceLine = 0;
  std::vector<TUse> m_uses;
};

std::vector<TUndefinedName> TNameWalker::walk() {
  // As in the outline pass, the loop stops one short of the prepared size.
  for (size_t i = 0; i + 1 < m_oSource.size(); ++i) {
    if (m_oSource.isConditional(i)) continue;
    // A line the lexer refuses is the translator's to report.
    try {
      readLine(i);
    } catch (const TPelmoraException&) {
    }
  }
  std::vector<TUndefinedName> undefined;
  std::unordered_set<std::string> told;
  for (const TUse& use : m_uses)
    if (!isDefined(use) && told.insert(asciiLower(use.sName)).second)
      undefined.push_back({use.sName, use.iSourceLine});
  return undefined;
}

// Enum and Type blocks declare; their lines read nothing worth telling.
bool TNameWalker::skipsBlockLine(std::string_view text) {
  const std::string lowered = asciiLower(trimView(text));
  // Every line inside a block is skipped, its End line included.
  if (m_bInBlock) {
    if (lowered.starts_with("end enum") || lowered.starts_with("end type") ||
        lowered.starts_with("end  ")) {
      m_bInBlock = false;
    }
    return true;
  }
  // A visibility word followed by Enum or Type opens a block and skips that line; with anything
  // else after it, the line is read normally.
  for (std::string_view visibility : {"public ", "private ", "global ", "friend "}) {
    if (lowered.starts_with(visibility)) {
      const std::string rest = asciiLower(trimView(lowered.substr(visibility.size())));
      m_bInBlock = rest.starts_with("enum ") || rest.starts_with("type ");
      return m_bInBlock;
    }
  }
  // Without a visibility word, a line starting "enum " or "type " opens a block.
  m_bInBlock = lowered.starts_with("enum ") || lowered.starts_with("type ");
  return m_bInBlock;
}

void TNameWalker::readLine(size_t index) {
  const std::string_view text = m_oSource.line(index);
  if (trimView(text) == TPelmoraLine::kEndMarker || skipsBlockLine(text)) return;
  m_iSourceLine = m_oSource.sourceLine(index);
  const auto line = static_cast<int32_t>(index);
  // Procedure headers are looked up by prepared-line index, not by source line.
  const TClassProcedure* procedure = m_oOutline.oClass.oNames.procedureAt(line);
  if (procedure) {
    // Scopes are never popped, so each use keeps the index of its own procedure's scope for later
    // judging.
    m_scopes.emplace_back(procedure->lstLocals.begin(), procedure->lstLocals.end());
    m_iScope = m_scopes.size() - 1;
  }
  m_oLine.parseLine(text);
  std::vector<TToken> tokens;
  // The header statement, up to the first colon, is not read, because its parameters are already
  // among the locals.
  bool header = procedure != nullptr;
  while (!m_oLine.nothingLeft()) {
    const std::string& token = m_oLine.peek();
    if (token == ":") {
      m_oLine.skipToken();
      // A colon ends a statement, which lets a lone name before it be taken as a label.
      if (!header) readStatement(tokens, true);
      header = false;
      tokens.clear();
      continue;
    }
    const TTokenType type = m_oLine.peekTokenType();
    tokens.push_back({m_oLine.getToken(true), type});
  }
  if (!header) readStatement(tokens, false);
}

void TNameWalker::readStatement(const std::vector<TToken>& tokens, bool endedByColon) {
  size_t at = 0;
  // Leading tokens of type Toss and a Call are passed over, so "Call Foo x" reads Foo and x as
  // expressions.
  while (at < tokens.size() &&
         (tokens[at].oType == TTokenType::Toss || tokens[at].sText == "Call"))
    ++at;
  if (at >= tokens.size()) return;
  const TToken& first = tokens[at];
  if (first.oType == TTokenType::EndXX) {
    // End Sub and End Function return to scope 0; any End token ends the statement with nothing
    // read.
    if (first.sText == "End Sub" || first.sText == "End Function") m_iScope = 0;
    return;
  }
  // A statement that opens with a Punt or Type token reads nothing.
  if (first.oType == TTokenType::Punt || first.oType == TTokenType::Type) return;
  std::string word = asciiLower(first.sText);
  // "Public Event Changed()" reads "Dim Event Changed()" once prepared.
  if (isOneOf(word, {"dim", "global", "static"}) && at + 1 < tokens.size()) {
    const std::string next = asciiLower(tokens[at + 1].sText);
    if (isOneOf(next, {"sub", "function", "property", "declare", "event", "enum", "type",
                       "const"})) {
      word = next;
      ++at;
    }
  }
  // Headers, Declare, Event, Implements, Attribute and Option lines define and read nothing here.
  if (isOneOf(word, {"sub", "function", "property", "declare", "event", "implements", "enum",
                     "type", "attribute", "option"}))
    return;
  if (isOneOf(word, {"dim", "const", "redim", "static", "global"}))
    return readDeclaration(tokens, at + 1);
  if (word == "for") {
    size_t variable = at + 1;
    // In "For Each x In c", x is defined and the tokens from In on are read, so c is a use.
    if (variable < tokens.size() && tokens[variable].sText == "Each") ++variable;
    if (variable < tokens.size()) define(tokens[variable].sText);
    return readExpressions(tokens, variable + 1);
  }
  // The event's name is skipped and only its arguments are read: "RaiseEvent Changed(v)" reads
  // from the parenthesis on.
  if (word == "raiseevent") return readExpressions(tokens, at + 2);
  // "x = y + 1" defines x and reads y, which is how a name that is only assigned becomes defined.
  if (first.oType == TTokenType::Id && at + 1 < tokens.size() && tokens[at + 1].sText == "=") {
    define(first.sText);
    return readExpressions(tokens, at + 2);
  }
  // "Retry:" alone is a label.
  if (endedByColon && at + 1 == tokens.size() && first.oType == TTokenType::Id) return;
  readExpressions(tokens, at);
}

// "Dim a(n) As T, b": a and b are declared, n is read, T is a type.
void TNameWalker::readDeclaration(const std::vector<TToken>& tokens, size_t from) {
  // For "Dim a(n) As T, b", a is defined and the parenthesis raises the depth, so n is read. After
  // As, T is skipped; the comma at depth 0 expects a name, and b is defined.
  bool expectName = true;
  bool inType = false;
  int depth = 0;
  for (size_t i = from; i < tokens.size(); ++i) {
    const std::string& text = tokens[i].sText;
    if (expectName) {
      // Preserve and WithEvents may stand before a name and are passed over.
      if (text == "Preserve" || text == "WithEvents") continue;
      define(text);
      expectName = false;
      continue;
    }
    if (text == "(") ++depth;
    if (text == ")") --depth;
    // A comma inside parentheses, as in "a(1, n)", separates bounds and does not start a new name.
    if (depth == 0 && text == ",") {
      expectName = true;
      inType = false;
    } else if (depth == 0 && text == "As") {
      inType = true;
    } else if (!inType && tokens[i].oType == TTokenType::Id) {
      readName(tokens, i);
    }
  }
}

void TNameWalker::readExpressions(const std::vector<TToken>& tokens, size_t from) {
  for (size_t i = from; i < tokens.size(); ++i)
    if (tokens[i].oType == TTokenType::Id) readName(tokens, i);
}

void TNameWalker::readName(const std::vector<TToken>& tokens, size_t at) {
  if (at > 0) {
    const std::string& before = tokens[at - 1].sText;
    // Only the previous token decides this: a member after a dot or bang, a type after As, or a
    // label after GoTo, GoSub or Resume is not a use.
    if (isOneOf(before, {".", "!", "As", "GoTo", "GoSub", "Resume"})) return;
  }
  // A name followed by := is a named argument, not a use.
  if (at + 1 < tokens.size() && tokens[at + 1].sText == ":=") return;
  m_uses.push_back({tokens[at].sText, m_iSourceLine, m_iScope});
}

bool TNameWalker::isDefined(const TUse& use) const {
  std::string key = asciiLower(use.sName);
  // A use is checked against its own procedure's scope only; module-level names come from the
  // outline set rather than from scope 0.
  if (vbaWords().contains(key) || m_scopes[use.iScope].contains(key) ||
      m_moduleNames.contains(key) || m_oProject.find(use.sName) ||
      !runtimeSpelling(use.sName).empty())
    return true;
  // "Left$" is Left's text form.
  return key.ends_with('$') && !runtimeSpelling(use.sName.substr(0, key.size() - 1)).empty();
}

}  // namespace

std::vector<TUndefinedName> findUndefinedNames(const TPreparedSource& source,
                                               const TModuleOutline& outline,
                                               const TProjectNames& project) {
  return TNameWalker(source, outline, project).walk();
}
