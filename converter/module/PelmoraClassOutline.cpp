#include "module/PelmoraClassOutline.h"

#include <algorithm>
#include <map>

#include "base/PelmoraText.h"
#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraException.h"

namespace {

bool isVisibilityWord(std::string_view word) {
  for (std::string_view v : {"Public", "Private", "Friend", "Global", "Static"})
    if (word == v) return true;
  return false;
}

// The words of a source line as written, a leading visibility word left out.
std::vector<std::string_view> leadingWords(std::string_view text) {
  std::vector<std::string_view> words;
  text = trimView(text);
  while (!text.empty() && words.size() < 3) {
    size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    if (!(words.empty() && isVisibilityWord(word))) words.push_back(word);
    text = trimView(text.substr(end));
  }
  return words;
}

// "Private Sub", "Dim x", "Const C": outside the class nobody reaches it.
bool isDeclaredPrivate(std::string_view text) {
  text = trimView(text);
  for (std::string_view word : {"Private", "Dim", "Const"})
    if (text.starts_with(word) && text.size() > word.size() && isBlank(text[word.size()]))
      return true;
  return false;
}

// "Attribute VB_Name = "Account"" gives "Account".
std::string attributeValue(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  std::string_view value = trimView(text.substr(equals + 1));
  const size_t quote = value.find('"', 1);
  if (value.starts_with('"') && quote != std::string_view::npos) value = value.substr(1, quote - 1);
  return std::string(value);
}

class TOutlineReader {
 public:
  TOutlineReader(const TPreparedSource& source, TClassOutline& outline, bool exact)
      : m_oSource(source), m_oOutline(outline), m_bExact(exact) {}

  void read();

 private:
  enum class TBlock { None, Procedure, Enum, Type };

  void readLine(size_t index);
  void readModuleLine(size_t index, const std::vector<std::string_view>& words);
  void readAttribute(std::string_view text);
  void readFields(size_t index);
  void readHeader(size_t index, std::string_view kindWord);
  // Also tells, per parameter, whether VBA passes it ByRef.
  std::vector<std::string> readParameters(std::vector<bool>& byRef);
  // The statements of a procedure's line: its declarations are locals, and
  // an End Sub or End Function closes it. `afterHeader`: the first statement
  // is the header, already read.
  void readProcedureStatements(bool afterHeader);
  void readDeclarators(std::vector<std::string>& names,
                       std::vector<std::string>* withEvents = nullptr);
  void skipStatement();
  void addMember(const std::string& name, TMemberAccess access, bool indexedSetter = false);
  void pairLetsAndSets();

  const TPreparedSource& m_oSource;
  TClassOutline& m_oOutline;
  TPelmoraLine m_oLine;
  TBlock m_oBlock = TBlock::None;
  TClassProcedure m_oProcedure;  // the open procedure
  int32_t m_iProcedureLine = -1;
  bool m_bPrivate = false;     // the module-level line being read declares Private members
  bool m_bExact;
  bool m_bStatements = false;  // a procedure has a statement in its body
  // Lower-case property name -> its Let and Set header lines.
  std::map<std::string, TClassOutline::TLetSetPair> m_setters;
};

void TOutlineReader::read() {
  const size_t count = m_oSource.size();
  m_oOutline.lstOutside.assign(count, false);
  m_oOutline.lstFields.assign(count, false);
  for (size_t i = 0; i + 1 < count; ++i) {
    // A line the lexer refuses is left to the translator, which tells
    // where it is.
    try {
      readLine(i);
    } catch (const TPelmoraException&) {
    }
  }
  // A Sub left open ends with the source, as the translator ends it.
  if (m_oBlock == TBlock::Procedure)
    m_oOutline.oNames.addProcedure(m_iProcedureLine, std::move(m_oProcedure));
  pairLetsAndSets();
  m_oOutline.bInterface = !m_oOutline.lstProcedures.empty() && !m_bStatements &&
                          std::find(m_oOutline.lstFields.begin(), m_oOutline.lstFields.end(),
                                    true) == m_oOutline.lstFields.end();
}

void TOutlineReader::readLine(size_t index) {
  const std::string_view text = m_oSource.line(index);
  // The end marker's text ends the translation there; it has no tokens.
  if (trimView(text) == TPelmoraLine::kEndMarker) return;
  const std::vector<std::string_view> words = leadingWords(text);
  const std::string_view first = words.empty() ? "" : words.front();
  const std::string_view second = words.size() > 1 ? words[1] : "";
  switch (m_oBlock) {
    case TBlock::Enum:
    case TBlock::Type:
      m_oOutline.lstOutside[index] = true;
      if (first == "End" && second == (m_oBlock == TBlock::Enum ? "Enum" : "Type"))
        m_oBlock = TBlock::None;
      return;
    case TBlock::Procedure:
      if (m_oSource.isConditional(index)) return;
      m_oLine.parseLine(text);
      readProcedureStatements(false);
      return;
    case TBlock::None:
      if (m_oSource.isConditional(index)) {
        m_oOutline.lstOutside[index] = true;
        return;
      }
      readModuleLine(index, words);
      return;
  }
}

void TOutlineReader::readModuleLine(size_t index, const std::vector<std::string_view>& words) {
  const std::string_view first = words.empty() ? "" : words.front();
  m_bPrivate = isDeclaredPrivate(m_oSource.line(index));
  const auto line = static_cast<int32_t>(index);
  if (first == "Enum" || first == "Type") {
    m_oBlock = first == "Enum" ? TBlock::Enum : TBlock::Type;
    m_oOutline.lstOutside[index] = true;
  } else if (first == "Declare" || first == "Option") {
    m_oOutline.lstOutside[index] = true;
  } else if (first == "Attribute") {
    m_oOutline.lstOutside[index] = true;
    readAttribute(m_oSource.line(index));
  } else if (first == "Event" || first == "Implements") {
    const std::string prepared = m_oLine.parseLine(m_oSource.line(index)).getLine();
    const size_t at = prepared.find(first);
    m_oOutline.oNames.addDeclaration(line, "// " + prepared.substr(at));
    if (first == "Implements" && words.size() > 1) m_oOutline.lstImplements.emplace_back(words[1]);
  } else if (first == "Sub" || first == "Function" || first == "Property") {
    readHeader(index, first == "Property" && words.size() > 1 ? words[1] : first);
  } else {
    m_oLine.parseLine(m_oSource.line(index));
    const std::string& keyword = m_oLine.peek();
    if (keyword == "Dim" || keyword == "Const" || keyword == "Global") readFields(index);
  }
}

void TOutlineReader::readAttribute(std::string_view text) {
  const std::vector<std::string_view> words = leadingWords(text);
  if (words.size() < 2) return;
  if (words[1] == "VB_Name")
    m_oOutline.sName = attributeValue(text);
  else if (words[1] == "VB_PredeclaredId")
    m_oOutline.bPredeclared = asciiLower(attributeValue(text)) == "true";
}

void TOutlineReader::readFields(size_t index) {
  m_oOutline.lstFields[index] = true;
  std::vector<std::string> names;
  m_oLine.skipToken();  // Dim, Const
  readDeclarators(names, &m_oOutline.lstWithEvents);
  for (const std::string& name : names) addMember(name, TMemberAccess::Value);
}

// "Dim a(3) As Long, WithEvents b As T": the names, up to the end of the
// statement; those declared WithEvents also to `withEvents`, when given.
void TOutlineReader::readDeclarators(std::vector<std::string>& names,
                                     std::vector<std::string>* withEvents) {
  while (true) {
    std::string name = m_oLine.getToken(true);
    const bool listens = name == "WithEvents";
    if (name == "Preserve" || listens) name = m_oLine.getToken(true);
    if (name.empty() || name == ":") return;
    names.push_back(name);
    if (listens && withEvents) withEvents->push_back(name);
    int depth = 0;
    while (!m_oLine.nothingLeft() && m_oLine.peek() != ":" &&
           (depth > 0 || m_oLine.peek() != ",")) {
      if (m_oLine.peek() == "(") ++depth;
      if (m_oLine.peek() == ")") --depth;
      m_oLine.skipToken();
    }
    if (m_oLine.peek() != ",") return;
    m_oLine.skipToken();
  }
}

void TOutlineReader::readHeader(size_t index, std::string_view kindWord) {
  m_oLine.parseLine(m_oSource.line(index));
  const std::string keyword = m_oLine.getToken(true);
  if (keyword != "Sub" && keyword != "Function") return;
  std::string name = m_oLine.getToken(true);
  TClassProcedure& procedure = m_oProcedure;
  procedure = TClassProcedure();
  procedure.oKind = keyword == "Sub" ? TProcedureKind::Sub : TProcedureKind::Function;
  if (keyword == "Function" && name.size() > 3) {
    if (kindWord == "Get") procedure.oKind = TProcedureKind::PropertyGet;
    if (kindWord == "Let") procedure.oKind = TProcedureKind::PropertyLet;
    if (kindWord == "Set") procedure.oKind = TProcedureKind::PropertySet;
    if (procedure.oKind != TProcedureKind::Function) name.erase(0, 3);
  }
  procedure.sName = name;
  procedure.lstParameters = readParameters(procedure.lstByRef);
  for (const std::string& parameter : procedure.lstParameters)
    procedure.lstLocals.push_back(asciiLower(parameter));

  const size_t arguments = procedure.lstParameters.size();
  switch (procedure.oKind) {
    case TProcedureKind::Sub:
    case TProcedureKind::Function:
      procedure.sHead = name;
      addMember(name, TMemberAccess::Method);
      break;
    case TProcedureKind::PropertyGet:
      procedure.sHead = arguments == 0 ? "get " + name : name;
      addMember(name, arguments == 0 ? TMemberAccess::Value : TMemberAccess::Indexed);
      break;
    case TProcedureKind::PropertyLet:
    case TProcedureKind::PropertySet: {
      const bool indexed = arguments > 1;
      procedure.sHead = indexed ? "set" + name : "set " + name;
      addMember(name, indexed ? TMemberAccess::Indexed : TMemberAccess::Value, indexed);
      auto& pair =
          m_setters.try_emplace(asciiLower(name), TClassOutline::TLetSetPair{-1, -1}).first->second;
      (procedure.oKind == TProcedureKind::PropertyLet ? pair.iLet : pair.iSet) =
          static_cast<int32_t>(index);
      break;
    }
  }
  if (procedure.oKind == TProcedureKind::Function || procedure.oKind == TProcedureKind::PropertyGet)
    procedure.sResult = name;
  m_iProcedureLine = static_cast<int32_t>(index);
  m_oOutline.lstProcedures.push_back(m_iProcedureLine);
  m_oBlock = TBlock::Procedure;
  readProcedureStatements(true);
}

// "(ByVal a As Long, Optional b() As Variant = 1)" gives a and b.
std::vector<std::string> TOutlineReader::readParameters(std::vector<bool>& byRef) {
  std::vector<std::string> names;
  if (m_oLine.peek() != "(") return names;
  m_oLine.skipToken();
  while (!m_oLine.nothingLeft() && m_oLine.peek() != ")") {
    bool byValue = false;
    while (m_oLine.peek() == "ByVal" || m_oLine.peek() == "ByRef" || m_oLine.peek() == "Optional" ||
           m_oLine.peek() == "ParamArray") {
      byValue = byValue || m_oLine.peek() == "ByVal";
      m_oLine.skipToken();
    }
    names.push_back(m_oLine.getToken(true));
    byRef.push_back(!byValue);
    int depth = 0;
    while (!m_oLine.nothingLeft() &&
           (depth > 0 || (m_oLine.peek() != "," && m_oLine.peek() != ")"))) {
      if (m_oLine.peek() == "(") ++depth;
      if (m_oLine.peek() == ")") --depth;
      m_oLine.skipToken();
    }
    if (m_oLine.peek() == ",") m_oLine.skipToken();
  }
  m_oLine.skipToken();  // )
  return names;
}

void TOutlineReader::readProcedureStatements(bool afterHeader) {
  if (afterHeader) skipStatement();
  while (!m_oLine.nothingLeft()) {
    if (m_oLine.peek() == ":") {
      m_oLine.skipToken();
      continue;
    }
    const std::string keyword = m_oLine.peek();
    if (keyword != "End Sub" && keyword != "End Function") m_bStatements = true;
    if (keyword == "End Sub" || keyword == "End Function") {
      m_oOutline.oNames.addProcedure(m_iProcedureLine, std::move(m_oProcedure));
      m_oBlock = TBlock::None;
      return;
    }
    if (keyword == "Dim" || keyword == "Const" || keyword == "ReDim") {
      m_oLine.skipToken();
      std::vector<std::string> names;
      readDeclarators(names);
      for (const std::string& name : names) {
        // VBA's ReDim of one of the class's arrays sizes that array; exact
        // mode keeps it so.
        if (m_bExact && keyword == "ReDim" && m_oOutline.oNames.findMember(name)) continue;
        m_oProcedure.lstLocals.push_back(asciiLower(name));
      }
    }
    skipStatement();
  }
}

// Up to the next ":" of the line, or its end.
void TOutlineReader::skipStatement() {
  while (!m_oLine.nothingLeft() && m_oLine.peek() != ":") m_oLine.skipToken();
}

void TOutlineReader::addMember(const std::string& name, TMemberAccess access, bool indexedSetter) {
  if (!name.empty()) m_oOutline.oNames.addMember({name, access, indexedSetter, m_bPrivate});
}

void TOutlineReader::pairLetsAndSets() {
  for (const auto& [name, pair] : m_setters)
    if (pair.iLet >= 0 && pair.iSet >= 0) m_oOutline.lstLetSetPairs.push_back(pair);
}

bool startsWithWordIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() > word.size() && asciiLower(text.substr(0, word.size())) == word &&
         isBlank(text[word.size()]);
}

}  // namespace

TClassOutline outlineClass(const TPreparedSource& source, bool exact) {
  TClassOutline outline;
  TOutlineReader(source, outline, exact).read();
  return outline;
}

bool hasClassAttributes(const std::vector<std::string>& lstVBACode) {
  for (const std::string& line : lstVBACode) {
    const std::string_view text = trimView(line);
    if (!startsWithWordIgnoringCase(text, "attribute")) continue;
    for (std::string_view name : {"VB_PredeclaredId", "VB_Creatable", "VB_Exposed"})
      if (text.find(name) != std::string_view::npos) return true;
  }
  return false;
}
