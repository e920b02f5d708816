// The notes that declarations and Option statements give: the value a
// declared variable starts with, array bounds, the start of a Function's
// result, and the module's Option Base and Option Compare.
#include <algorithm>
#include <sstream>

#include "base/PelmoraText.h"
#include "expr/PelmoraValueKinds.h"
#include "statements/PelmoraTranslator.h"

// One note per source line, however many declarations it holds.
bool TPelmoraTranslator::noteStartValue(const std::string& type) {
  if (!keepsNotes()) return false;
  const int32_t sourceLine = line().getSourceLine();
  if (sourceLine == m_iStartValueNoteLine) return true;
  const TValueKind kind = kindOfType(type);
  if (kind != TValueKind::Unknown) m_iStartValueNoteLine = sourceLine;
  switch (kind) {
    case TValueKind::WholeNumber:
    case TValueKind::Number:
      addNote(TNoteKind::DeclaredNumber, typeSpelling(type));
      return true;
    case TValueKind::String:
      addNote(TNoteKind::DeclaredString);
      return true;
    case TValueKind::Boolean:
      addNote(TNoteKind::DeclaredBoolean);
      return true;
    case TValueKind::Date:
      addNote(TNoteKind::DeclaredDate);
      return true;
    case TValueKind::Unknown:
      break;
  }
  return false;
}

// One entry per dimension: its lower bound as written, or empty when only
// the upper bound is given.
bool TPelmoraTranslator::noteArrayBounds(const std::vector<std::string>& lowerBounds) {
  if (!keepsNotes() || lowerBounds.empty()) return false;
  const bool fromOne =
      std::any_of(lowerBounds.begin(), lowerBounds.end(), [&](const std::string& lower) {
        return lower.empty() ? m_oNames.isOptionBaseOne() : trimView(lower) != "0";
      });
  addNote(fromOne ? TNoteKind::ArrayLowerBound : TNoteKind::ArrayUpperBound);
  return true;
}

// The result type: "Long" as written after the parameters, the type
// character taken from the name ("%" of "F%()"), or "^" with the
// parentheses after it ("^()").
void TPelmoraTranslator::noteFunctionResult(const std::string& resultType,
                                            const std::string& returnVariable) {
  if (!keepsNotes()) return;
  const std::string_view typed = typeOfTypeCharacter(std::string_view(resultType).substr(0, 1));
  const std::string type = typed.empty() ? resultType : std::string(typed);
  const TValueKind kind = kindOfType(type);
  if (isNumeric(kind) || kind == TValueKind::Date)
    addNote(TNoteKind::FunctionResultNumber, typeSpelling(type), returnVariable);
  else if (kind == TValueKind::Boolean)
    addNote(TNoteKind::FunctionResultBoolean, {}, returnVariable);
}

// Exact mode passes a parameter the procedure assigns as the caller's cell.
void TPelmoraTranslator::noteByRefAssignment(const std::string& name) {
  if (m_oNames.isCellParameter(name)) return;
  if (m_oNames.takeByRefParameter(name)) addNote(TNoteKind::ByRefAssignment, name);
}

// "Option Base 1" and "Option Compare Text" hold for the rest of the module.
// Only notes depend on them.
void TPelmoraTranslator::noteModuleOption(const std::string& statement) {
  if (!keepsNotes()) return;
  std::istringstream words(asciiLower(statement));
  std::string option;
  std::string name;
  std::string value;
  words >> option >> name >> value;
  if (option != "option") return;
  if (name == "base") {
    m_oNames.setOptionBaseOne(value == "1");
    if (value == "1") addNote(TNoteKind::OptionBase);
  } else if (name == "compare") {
    m_oNames.setOptionCompareText(value == "text");
    if (value == "text") addNote(TNoteKind::OptionCompareText);
  }
}
