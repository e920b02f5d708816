/*
 * Builds a module's outline for the project's first pass. The class outline supplies procedures,
 * members and their locals, and a line reader adds Enum and Type blocks with their members,
 * Declare lines and constant names. Every name that reaches declare goes into lstModuleNames in
 * lower case. Only public names go into lstPublic, and only once per name ignoring case;
 * procedures there also carry their parameters and ByRef flags. In a class module no declare call
 * is public, so lstPublic holds just the class entry, put first.
 */
#include "project/PelmoraModuleOutline.h"

#include "base/PelmoraText.h"

namespace {

// Static and Dim are skipped along with the visibility words, so "Dim x" or "Static Sub" leaves
// the word after them to be judged.
bool isVisibilityWord(std::string_view word) {
  for (std::string_view v : {"public", "private", "friend", "global", "static", "dim"})
    if (equalsIgnoringAsciiCase(word, v)) return true;
  return false;
}

// A name as written in a source line: "[delete]" is delete.
std::string bareName(std::string_view word) {
  // Brackets come off only when both ends carry one and the word is longer than one character:
  // "[x]" gives x, while "[" stays as it is.
  if (word.size() > 1 && word.front() == '[' && word.back() == ']')
    word = word.substr(1, word.size() - 2);
  return std::string(word);
}

// The words of a raw source line, up to its comment.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  text = trimView(text);
  // A word ends at a blank, an opening parenthesis or a quote, and a quote at the front of what is
  // left ends the line, so "x 'note" gives only x.
  while (!text.empty() && text.front() != '\'') {
    size_t end = 0;
    while (end < text.size() && !isBlank(text[end]) && text[end] != '(' && text[end] != '\'')
      ++end;
    // A leading parenthesis would give an empty word and no progress, so it becomes a word of its
    // own: "Foo(1)" gives Foo, ( and 1).
    if (end == 0) end = 1;
    words.push_back(text.substr(0, end));
    text = trimView(text.substr(end));
  }
  return words;
}

bool isWord(std::string_view word, std::string_view expected) {
  return equalsIgnoringAsciiCase(word, expected);
}

class TModuleReader {
 public:
  TModuleReader(const TPreparedSource& source, TModuleOutline& outline)
      : m_oSource(source), m_oOutline(outline) {}

  void read();

 private:
  void readLine(size_t index);
  void readBlockLine(const std::vector<std::string_view>& words);
  void readDeclare(const std::vector<std::string_view>& words, size_t at, bool isPublic);
  void readConstants(size_t index);
  void addProcedures();
  void addFields();
  void declare(const std::string& name, TPublicNameKind kind, bool isPublic);

  enum class TBlock { None, Enum, Type };
  const TPreparedSource& m_oSource;
  TModuleOutline& m_oOutline;
  TBlock m_oBlock = TBlock::None;
  bool m_bBlockPublic = false;
  std::vector<std::string> m_lstConstants;  // lower case
};

void TModuleReader::read() {
  // The loop stops one short of the prepared size, and lines under conditional compilation are not
  // read.
  for (size_t i = 0; i + 1 < m_oSource.size(); ++i)
    if (!m_oSource.isConditional(i)) readLine(i);
  // addFields has to come after addProcedures, because it skips members whose names the procedures
  // already put into lstModuleNames. It also needs the constant names gathered by the line pass.
  addProcedures();
  addFields();
}

void TModuleReader::readLine(size_t index) {
  const std::vector<std::string_view> words = wordsOf(m_oSource.line(index));
  if (words.empty()) return;
  // While a block is open, every line goes to the block reader until its End line.
  if (m_oBlock != TBlock::None) return readBlockLine(words);
  size_t at = 0;
  bool isPublic = true;
  while (at < words.size() && isVisibilityWord(words[at])) {
    // A name is public unless Private or Dim leads the line; Static, Friend and Global leave it
    // public.
    if (isWord(words[at], "private") || isWord(words[at], "dim")) isPublic = false;
    ++at;
  }
  // Both the keyword and a name after it are needed, so "Private Enum" alone declares nothing.
  if (at + 1 >= words.size()) return;
  if (isWord(words[at], "Enum") || isWord(words[at], "Type")) {
    m_oBlock = isWord(words[at], "Enum") ? TBlock::Enum : TBlock::Type;
    // An Enum or Type inside a class module is never public, and neither are its members.
    m_bBlockPublic = isPublic && !m_oOutline.bClass;
    declare(bareName(words[at + 1]),
            m_oBlock == TBlock::Enum ? TPublicNameKind::Enum : TPublicNameKind::Type,
            m_bBlockPublic);
  } else if (isWord(words[at], "Declare")) {
    readDeclare(words, at + 1, isPublic);
  } else if (isWord(words[at], "Const")) {
    readConstants(index);
  }
}

// An Enum's members; a Type's members are reached after a dot only.
void TModuleReader::readBlockLine(const std::vector<std::string_view>& words) {
  if (isWord(words.front(), "End")) {
    m_oBlock = TBlock::None;
    return;
  }
  // Type members and Rem lines inside an Enum declare nothing here.
  if (m_oBlock != TBlock::Enum || isWord(words.front(), "Rem")) return;
  declare(bareName(words.front()), TPublicNameKind::EnumMember, m_bBlockPublic);
}

// "Declare PtrSafe Function GetTickCount Lib ..."
void TModuleReader::readDeclare(const std::vector<std::string_view>& words, size_t at,
                                bool isPublic) {
  // With or without PtrSafe, `at` ends on Sub or Function, and the name is the word after it.
  if (at < words.size() && isWord(words[at], "PtrSafe")) ++at;
  if (at + 1 >= words.size()) return;
  const std::string name = bareName(words[at + 1]);
  // Every Declare name is recorded as written, whatever its visibility.
  m_oOutline.lstDeclared.push_back(name);
  declare(name, TPublicNameKind::Declare, isPublic && !m_oOutline.bClass);
}

// "Const A = 1, B = 2": the names before each "=".
void TModuleReader::readConstants(size_t index) {
  const std::string_view text = m_oSource.line(index);
  // The offset is found in a lowered copy and used on the original text, which works because ASCII
  // lowering keeps the length.
  const size_t start = asciiLower(text).find("const ");
  if (start == std::string_view::npos) return;
  std::string_view rest = text.substr(start + 6);
  while (!rest.empty()) {
    rest = trimView(rest);
    size_t end = 0;
    // For "Const A = 1, B = 2", the rest "A = 1, B = 2" gives A. After the comma, "B = 2" gives B;
    // with no comma left, the loop stops.
    while (end < rest.size() && !isBlank(rest[end]) && rest[end] != '=' && rest[end] != ',')
      ++end;
    if (end > 0) m_lstConstants.push_back(asciiLower(rest.substr(0, end)));
    const size_t comma = rest.find(',');
    // A quote before the next comma means that comma may sit inside a string, so reading stops: in
    // `Const S = "a,b", T = 1` only S is taken.
    if (comma == std::string_view::npos || rest.find('"') < comma) break;
    rest = rest.substr(comma + 1);
  }
}

// Get, Let and Set all map to a single Property name.
TPublicNameKind kindOfProcedure(TProcedureKind kind) {
  switch (kind) {
    case TProcedureKind::Sub:
      return TPublicNameKind::Sub;
    case TProcedureKind::Function:
      return TPublicNameKind::Function;
    case TProcedureKind::PropertyGet:
    case TProcedureKind::PropertyLet:
    case TProcedureKind::PropertySet:
      break;
  }
  return TPublicNameKind::Property;
}

void TModuleReader::addProcedures() {
  const TClassNames& names = m_oOutline.oClass.oNames;
  for (const int32_t header : m_oOutline.oClass.lstProcedures) {
    const TClassProcedure* procedure = names.procedureAt(header);
    if (!procedure) continue;
    const TClassMember* member = names.findMember(procedure->sName);
    // A procedure with no member entry, or with a private one, stays out of lstPublic, and so does
    // every procedure of a class module.
    const bool isPublic = !m_oOutline.bClass && member && !member->bPrivate;
    declare(procedure->sName, kindOfProcedure(procedure->oKind), isPublic);
    // Parameters are attached only when the last public entry has this procedure's name, as it
    // does right after declare appended it.
    if (!isPublic || m_oOutline.lstPublic.back().sName != procedure->sName) continue;
    std::vector<TPublicParameter>& parameters = m_oOutline.lstPublic.back().lstParameters;
    for (size_t i = 0; i < procedure->lstParameters.size(); ++i)
      parameters.push_back({procedure->lstParameters[i],
                            i < procedure->lstByRef.size() ? procedure->lstByRef[i] : true});
  }
}

void TModuleReader::addFields() {
  for (const TClassMember& member : m_oOutline.oClass.oNames.members()) {
    if (member.oAccess != TMemberAccess::Value) continue;
    const std::string key = asciiLower(member.sName);
    bool constant = false;
    // Constant names were stored lower case, so the member name is lowered before it is compared.
    for (const std::string& name : m_lstConstants) constant = constant || name == key;
    // A property reads as a Value too; it was declared with the procedures.
    bool procedure = false;
    // A member whose name is already among the module names is skipped, so a name an Enum, Type or
    // Declare line gave is not declared again either.
    for (const std::string& name : m_oOutline.lstModuleNames) procedure = procedure || name == key;
    if (procedure) continue;
    declare(member.sName, constant ? TPublicNameKind::Constant : TPublicNameKind::Variable,
            !m_oOutline.bClass && !member.bPrivate);
  }
}

void TModuleReader::declare(const std::string& name, TPublicNameKind kind, bool isPublic) {
  // An empty name adds nothing, not even to lstModuleNames.
  if (name.empty()) return;
  // Private names are kept here too, and repeats are not removed.
  m_oOutline.lstModuleNames.push_back(asciiLower(name));
  if (!isPublic) return;
  // A property's Get and Let are one name.
  for (const TPublicName& known : m_oOutline.lstPublic)
    if (equalsIgnoringAsciiCase(known.sName, name)) return;
  TPublicName entry;
  entry.sName = name;
  entry.oKind = kind;
  m_oOutline.lstPublic.push_back(std::move(entry));
}

}  // namespace

TModuleOutline outlineModule(const TPreparedSource& source, const std::string& name, bool isClass) {
  TModuleOutline outline;
  outline.bClass = isClass;
  outline.oClass = outlineClass(source);
  // The VB_Name attribute takes precedence over the file's base name.
  outline.sName = outline.oClass.sName.empty() ? name : outline.oClass.sName;
  // The reader runs after outlineClass because it reads the class outline's procedures and
  // members.
  TModuleReader(source, outline).read();
  if (isClass) {
    TPublicName entry;
    entry.sName = outline.sName;
    entry.oKind = TPublicNameKind::Class;
    entry.bPredeclared = outline.oClass.bPredeclared;
    // The class entry goes to the front of lstPublic, ahead of any name the reader added.
    outline.lstPublic.insert(outline.lstPublic.begin(), std::move(entry));
  }
  return outline;
}
