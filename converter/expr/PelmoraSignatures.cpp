#include "expr/PelmoraSignatures.h"

#include <algorithm>
#include <utility>

#include "base/PelmoraText.h"

int TProcedureSignature::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < lstParameters.size(); ++i)
    if (equalsIgnoringAsciiCase(lstParameters[i].sName, name)) return static_cast<int>(i);
  return -1;
}

bool TProcedureSignature::takesCells() const {
  return std::any_of(lstParameters.begin(), lstParameters.end(),
                     [](const TParameterSignature& p) { return p.bAssigned; });
}

// A second procedure of the same name in one module is VBA's compile
// error; the first stays.
void TProcedureTable::add(TProcedureSignature signature) {
  std::vector<size_t>& places = m_index[asciiLower(signature.sName)];
  for (const size_t place : places)
    if (equalsIgnoringAsciiCase(m_lstProcedures[place].sModule, signature.sModule)) return;
  places.push_back(m_lstProcedures.size());
  m_lstProcedures.push_back(std::move(signature));
}

const TProcedureSignature* TProcedureTable::find(std::string_view name) const {
  if (m_lstProcedures.empty()) return nullptr;
  const auto it = m_index.find(asciiLower(name));
  return it == m_index.end() ? nullptr : &m_lstProcedures[it->second.front()];
}

TProcedureSignature* TProcedureTable::find(std::string_view name) {
  return const_cast<TProcedureSignature*>(std::as_const(*this).find(name));
}

const TProcedureSignature* TProcedureTable::find(std::string_view name,
                                                 std::string_view module) const {
  if (m_lstProcedures.empty()) return nullptr;
  const auto it = m_index.find(asciiLower(name));
  if (it == m_index.end()) return nullptr;
  const TProcedureSignature* reached = nullptr;
  for (const size_t place : it->second) {
    const TProcedureSignature& procedure = m_lstProcedures[place];
    if (equalsIgnoringAsciiCase(procedure.sModule, module)) return &procedure;
    if (!reached && !procedure.bPrivate) reached = &procedure;
  }
  return reached;
}

TProcedureSignature* TProcedureTable::find(std::string_view name, std::string_view module) {
  return const_cast<TProcedureSignature*>(std::as_const(*this).find(name, module));
}

std::vector<TProcedureSignature*> TProcedureTable::all() {
  std::vector<TProcedureSignature*> procedures;
  for (TProcedureSignature& p : m_lstProcedures) procedures.push_back(&p);
  return procedures;
}

namespace {

TProcedureSignature optionalParameters(std::string_view name,
                                       std::initializer_list<std::string_view> parameters) {
  TProcedureSignature signature{std::string(name), true, {}};
  for (const std::string_view parameter : parameters)
    signature.lstParameters.push_back({std::string(parameter), false, true, false, false});
  return signature;
}

}  // namespace

// The names VBA's own documentation gives the parameters, in their places.
const TProcedureSignature* runtimeSignature(std::string_view name) {
  static const TProcedureTable kTable = [] {
    TProcedureTable table;
    table.add(optionalParameters("MsgBox", {"Prompt", "Buttons", "Title", "HelpFile", "Context"}));
    table.add(optionalParameters("InputBox", {"Prompt", "Title", "Default", "XPos", "YPos",
                                              "HelpFile", "Context"}));
    table.add(optionalParameters("Format", {"Expression", "Format", "FirstDayOfWeek",
                                            "FirstWeekOfYear"}));
    table.add(optionalParameters("Replace", {"Expression", "Find", "Replace", "Start", "Count",
                                             "Compare"}));
    table.add(optionalParameters("Split", {"Expression", "Delimiter", "Limit", "Compare"}));
    table.add(optionalParameters("Join", {"SourceArray", "Delimiter"}));
    table.add(optionalParameters("StrComp", {"String1", "String2", "Compare"}));
    table.add(optionalParameters("Round", {"Number", "NumDigitsAfterDecimal"}));
    table.add(optionalParameters("Mid", {"String", "Start", "Length"}));
    table.add(optionalParameters("Left", {"String", "Length"}));
    table.add(optionalParameters("Right", {"String", "Length"}));
    table.add(optionalParameters("DateAdd", {"Interval", "Number", "Date"}));
    table.add(optionalParameters("DateDiff", {"Interval", "Date1", "Date2", "FirstDayOfWeek",
                                              "FirstWeekOfYear"}));
    table.add(optionalParameters("DateSerial", {"Year", "Month", "Day"}));
    table.add(optionalParameters("TimeSerial", {"Hour", "Minute", "Second"}));
    return table;
  }();
  return kTable.find(name);
}
