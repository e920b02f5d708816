#include "module/PelmoraClassLayout.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

namespace {

constexpr size_t kMadeHere = std::numeric_limits<size_t>::max();

// An output line and the translated line it is, or kMadeHere.
struct TPlacedLine {
  std::string sText;
  size_t iFrom = kMadeHere;
};

class TClassLayout {
 public:
  TClassLayout(const TClassOutline& outline, const std::vector<std::string>& lines)
      : m_oOutline(outline), m_oNames(outline.oNames), m_lstLines(lines) {}

  std::vector<TPlacedLine> place(const std::vector<TModuleStatement>& statements);

 private:
  void placeStatement(const TModuleStatement& statement, bool firstOfLine);
  bool isCommentOnly(const TModuleStatement& statement) const;
  void copy(const TModuleStatement& statement, std::vector<TPlacedLine>& to);
  void copyFields(const TModuleStatement& statement);
  void writeConstructor();
  bool isWholeSetter(const TClassOutline::TLetSetPair& pair) const;
  void writeSetter(const TClassOutline::TLetSetPair& pair);
  void writeInterfaceNames();
  void writeInterfaceName(const TClassProcedure& procedure, const std::string& name);
  void writeInterfaceTest();
  void writeDefaultInstance();
  void made(std::string text) { m_lstBody.push_back({std::move(text)}); }

  const TClassOutline& m_oOutline;
  const TClassNames& m_oNames;
  const std::vector<std::string>& m_lstLines;
  std::unordered_map<int32_t, const TModuleStatement*> m_statementAt;
  std::vector<TPlacedLine> m_lstOutside;
  std::vector<TPlacedLine> m_lstBody;
  // Where the constructor goes: after the last field before the first
  // procedure; kMadeHere until known.
  size_t m_iConstructorAt = kMadeHere;
  bool m_bProcedureSeen = false;
  std::set<std::string> m_interfaceNames;  // heads written for interfaces
};

std::vector<TPlacedLine> TClassLayout::place(const std::vector<TModuleStatement>& statements) {
  for (const TModuleStatement& statement : statements)
    m_statementAt.try_emplace(statement.iLine, &statement);
  for (const TModuleStatement& statement : statements)
    placeStatement(statement, m_statementAt.at(statement.iLine) == &statement);
  writeConstructor();
  writeInterfaceNames();
  if (m_oOutline.bInterface) writeInterfaceTest();
  if (m_oOutline.bPredeclared) writeDefaultInstance();

  std::vector<TPlacedLine> placed = std::move(m_lstOutside);
  placed.push_back({"class " + m_oNames.getClassName() + " {"});
  for (TPlacedLine& line : m_lstBody) {
    if (!line.sText.empty()) line.sText.insert(0, "  ");
    placed.push_back(std::move(line));
  }
  placed.push_back({"}"});
  return placed;
}

// What the outline tells of a line is about its first statement
// (`firstOfLine`); a statement after a ":" is none of the class's.
void TClassLayout::placeStatement(const TModuleStatement& statement, bool firstOfLine) {
  const auto line = static_cast<size_t>(statement.iLine);
  const bool header = firstOfLine && m_oNames.procedureAt(statement.iLine) != nullptr;
  const bool fields =
      firstOfLine && line < m_oOutline.lstFields.size() && m_oOutline.lstFields[line];
  // A statement outside every procedure that is no declaration is no VBA a
  // class module can hold; a class body cannot hold it either.
  if ((line < m_oOutline.lstOutside.size() && m_oOutline.lstOutside[line]) ||
      (!header && !fields && !isCommentOnly(statement))) {
    copy(statement, m_lstOutside);
    return;
  }
  if (header && m_iConstructorAt == kMadeHere) m_iConstructorAt = m_lstBody.size();
  m_bProcedureSeen = m_bProcedureSeen || header;
  for (const auto& pair : m_oOutline.lstLetSetPairs) {
    if (!header || !isWholeSetter(pair)) continue;
    if (statement.iLine == std::max(pair.iLet, pair.iSet)) return;  // in the setter already
    if (statement.iLine == std::min(pair.iLet, pair.iSet)) {
      writeSetter(pair);
      return;
    }
  }
  if (fields) {
    copyFields(statement);
    if (!m_bProcedureSeen) m_iConstructorAt = m_lstBody.size();
  } else {
    copy(statement, m_lstBody);
  }
}

bool TClassLayout::isCommentOnly(const TModuleStatement& statement) const {
  for (size_t i = statement.iFirstOutput; i < statement.iEndOutput; ++i) {
    const std::string_view text = m_lstLines[i];
    const size_t start = text.find_first_not_of(' ');
    if (start != std::string_view::npos && !text.substr(start).starts_with("//")) return false;
  }
  return true;
}

void TClassLayout::copy(const TModuleStatement& statement, std::vector<TPlacedLine>& to) {
  for (size_t i = statement.iFirstOutput; i < statement.iEndOutput; ++i)
    to.push_back({m_lstLines[i], i});
}

// A module's variables are the instance's fields: "var x; // Long" is
// "x; // Long". A field whose array is allocated level by level gets its
// value from those lines, run as a function.
void TClassLayout::copyFields(const TModuleStatement& statement) {
  size_t first = statement.iFirstOutput;
  while (first < statement.iEndOutput) {
    size_t end = first + 1;
    while (end < statement.iEndOutput && !m_lstLines[end].starts_with("var ")) ++end;
    const std::string& text = m_lstLines[first];
    if (end == first + 1 || !text.starts_with("var ")) {
      for (size_t i = first; i < end; ++i)
        m_lstBody.push_back(
            {i == first && text.starts_with("var ") ? text.substr(4) : m_lstLines[i], i});
    } else {
      const std::string name = text.substr(4, text.find_first_of(" ;=", 4) - 4);
      made(name + " = (() => {");
      for (size_t i = first; i < end; ++i) m_lstBody.push_back({"  " + m_lstLines[i], i});
      made("  return " + name + ";");
      made("})();");
    }
    first = end;
  }
}

// After the fields, before whatever comes between them and the first
// procedure (its comments, say).
void TClassLayout::writeConstructor() {
  const TClassMember* initialize = m_oNames.findMember("Class_Initialize");
  if (m_oOutline.lstWithEvents.empty() && !initialize) return;
  std::vector<TPlacedLine> lines = {{"constructor() {"}};
  for (const std::string& field : m_oOutline.lstWithEvents)
    lines.push_back({"  WithEvents(this, \"" + field + "\");"});
  if (initialize) lines.push_back({"  this." + initialize->sName + "();"});
  lines.push_back({"}"});
  const size_t at = std::min(m_iConstructorAt, m_lstBody.size());
  m_lstBody.insert(m_lstBody.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
}

// Both procedures were translated as statements of the module, as the
// outline read them.
bool TClassLayout::isWholeSetter(const TClassOutline::TLetSetPair& pair) const {
  return m_statementAt.contains(pair.iLet) && m_statementAt.contains(pair.iSet) &&
         m_oNames.procedureAt(pair.iLet) && m_oNames.procedureAt(pair.iSet);
}

// One setter for a property with Let and Set: the Set body for an object
// (Nothing too), the Let body otherwise. The Set's parameters take the
// Let's values where their names differ.
void TClassLayout::writeSetter(const TClassOutline::TLetSetPair& pair) {
  const TModuleStatement* let = m_statementAt.at(pair.iLet);
  const TModuleStatement* set = m_statementAt.at(pair.iSet);
  const auto& letParameters = m_oNames.procedureAt(pair.iLet)->lstParameters;
  const auto& setParameters = m_oNames.procedureAt(pair.iSet)->lstParameters;
  const std::string value = letParameters.empty() ? "undefined" : letParameters.back();
  const auto body = [&](const TModuleStatement* procedure) {
    for (size_t i = procedure->iFirstOutput + 1; i + 1 < procedure->iEndOutput; ++i)
      m_lstBody.push_back({m_lstLines[i].empty() ? "" : "  " + m_lstLines[i], i});
  };
  m_lstBody.push_back({m_lstLines[let->iFirstOutput], let->iFirstOutput});
  made("  if (typeof " + value + " === \"object\") {");
  for (size_t i = 0; i < std::min(letParameters.size(), setParameters.size()); ++i)
    if (setParameters[i] != letParameters[i])
      made("    var " + setParameters[i] + " = " + letParameters[i] + ";");
  body(set);
  made("  } else {");
  body(let);
  made("  }");
  m_lstBody.push_back({m_lstLines[let->iEndOutput - 1], let->iEndOutput - 1});
}

// "Implements IShape": the class answers to IShape_Area as Area, unless it
// has its own Area; and it says which interfaces it implements.
void TClassLayout::writeInterfaceNames() {
  if (!m_oOutline.lstImplements.empty()) {
    std::string names;
    for (const std::string& name : m_oOutline.lstImplements)
      names += (names.empty() ? "\"" : ", \"") + name + "\"";
    made("static Implements = [" + names + "];");
  }
  for (const int32_t line : m_oOutline.lstProcedures) {
    const TClassProcedure* procedure = m_oNames.procedureAt(line);
    if (!procedure) continue;
    for (const std::string& interface : m_oOutline.lstImplements) {
      const std::string prefix = interface + "_";
      if (!procedure->sName.starts_with(prefix) || procedure->sName.size() == prefix.size())
        continue;
      const std::string name = procedure->sName.substr(prefix.size());
      if (!m_oNames.findMember(name)) writeInterfaceName(*procedure, name);
    }
  }
}

void TClassLayout::writeInterfaceName(const TClassProcedure& procedure, const std::string& name) {
  const std::string& target = procedure.sName;
  const bool indexed =
      procedure.lstParameters.size() > (procedure.oKind == TProcedureKind::PropertyGet ? 0 : 1);
  std::string head;
  std::string text;
  switch (procedure.oKind) {
    case TProcedureKind::Sub:
    case TProcedureKind::Function:
      head = name;
      text = name + "(...args) { return this." + target + "(...args); }";
      break;
    case TProcedureKind::PropertyGet:
      head = indexed ? name : "get " + name;
      text = indexed ? name + "(...args) { return this." + target + "(...args); }"
                     : "get " + name + "() { return this." + target + "; }";
      break;
    case TProcedureKind::PropertyLet:
    case TProcedureKind::PropertySet:
      head = indexed ? "set" + name : "set " + name;
      text = indexed ? "set" + name + "(...args) { this.set" + target + "(...args); }"
                     : "set " + name + "(v) { this." + target + " = v; }";
      break;
  }
  if (m_interfaceNames.insert(head).second) made(text);
}

// A class shaped as an interface counts the objects of the classes that
// implement it as its own, so that TypeOf x Is IShape holds for them.
void TClassLayout::writeInterfaceTest() {
  made("static [Symbol.hasInstance](object) {");
  made("  return Function.prototype[Symbol.hasInstance].call(this, object) ||");
  made("    (object?.constructor?.Implements ?? []).includes(\"" + m_oNames.getClassName() +
       "\");");
  made("}");
}

// "Attribute VB_PredeclaredId = True": the class name also stands for one
// instance, made on first use, so Square.Create(3) calls it.
void TClassLayout::writeDefaultInstance() {
  const std::string& owner = m_oNames.getClassName();
  const std::string instance = owner + ".#predeclared()";
  made("static #instance;");
  made("static #predeclared() {");
  made("  return " + owner + ".#instance ?\?= new " + owner + "();");
  made("}");
  for (const TClassMember& member : m_oNames.members()) {
    const std::string& name = member.sName;
    if (member.bPrivate || name == "prototype") continue;
    if (member.oAccess == TMemberAccess::Value) {
      made("static get " + name + "() { return " + instance + "." + name + "; }");
      made("static set " + name + "(v) { " + instance + "." + name + " = v; }");
      continue;
    }
    made("static " + name + "(...args) { return " + instance + "." + name + "(...args); }");
    if (member.bIndexedSetter)
      made("static set" + name + "(...args) { " + instance + ".set" + name + "(...args); }");
  }
}

}  // namespace

std::vector<std::string> layOutClass(const TClassOutline& outline,
                                     const std::vector<std::string>& lines,
                                     const std::vector<TModuleStatement>& statements,
                                     std::vector<TPelmoraNote>& notes,
                                     std::vector<int32_t>& sourceLines) {
  std::vector<TPlacedLine> placed = TClassLayout(outline, lines).place(statements);
  std::vector<size_t> movedTo(lines.size(), kMadeHere);
  std::vector<std::string> output;
  std::vector<int32_t> placedSourceLines;
  output.reserve(placed.size());
  for (TPlacedLine& line : placed) {
    int32_t sourceLine = placedSourceLines.empty() ? 1 : placedSourceLines.back();
    if (line.iFrom != kMadeHere) {
      movedTo[line.iFrom] = output.size();
      if (line.iFrom < sourceLines.size()) sourceLine = sourceLines[line.iFrom];
    }
    placedSourceLines.push_back(sourceLine);
    output.push_back(std::move(line.sText));
  }
  // Without notes no map was kept, and none is given.
  if (!sourceLines.empty()) sourceLines = std::move(placedSourceLines);
  std::erase_if(notes, [&](const TPelmoraNote& note) {
    return note.iOutputLine >= movedTo.size() || movedTo[note.iOutputLine] == kMadeHere;
  });
  for (TPelmoraNote& note : notes) note.iOutputLine = movedTo[note.iOutputLine];
  std::stable_sort(notes.begin(), notes.end(), [](const TPelmoraNote& a, const TPelmoraNote& b) {
    return a.iOutputLine < b.iOutputLine;
  });
  return output;
}
