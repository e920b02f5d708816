// Statements whose line-by-line text loses VBA's meaning, written in it in
// exact mode: Mid, LSet and RSet statements write the new text back, an
// assignment to an item goes through the object's default member, and a
// Static variable lives on as a field of its procedure's function.
#include <cctype>

#include "base/PelmoraText.h"
#include "expr/PelmoraValueKinds.h"
#include "statements/PelmoraTranslator.h"

namespace {

// What lies outside parentheses, brackets and strings in a target: where
// its last group opens, and where the name after its last "." begins;
// npos for either it lacks. Unbalanced text has neither.
struct TTargetShape {
  size_t iLastGroup = std::string_view::npos;
  size_t iLastMember = std::string_view::npos;
};

TTargetShape shapeOf(std::string_view text) {
  TTargetShape shape;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' && depth == 0) shape.iLastGroup = i;
    if (c == '.' && depth == 0) shape.iLastMember = i + 1;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
  }
  return depth == 0 && !quoted ? shape : TTargetShape();
}

bool isNameText(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80))
      return false;
  return true;
}

}  // namespace

// "Mid(s, 2, 1) = t" is "s = VBA.MidSet(s, 2, 1, t)"; "LSet s = t" is
// "s = VBA.LSet(s, t)". False when the statement is none of them.
bool TPelmoraTranslator::translateTextStatement() {
  TPelmoraLine& ln = line();
  const std::string word = asciiLower(ln.peek());
  const bool mid = word == "mid" || word == "mid$";
  if (!mid && word != "lset" && word != "rset") return false;
  const size_t start = ln.getPosition();
  ln.skipToken();
  std::string call;
  if (mid) {
    if (ln.peek() != "(") {
      writeForManualWork(ln.getLineFrom(start));
      return true;
    }
    ln.skipToken();
    const std::string target = m_oExpr.getName();
    call = target + " = VBA.MidSet(" + target;
    while (ln.peek() == ",") {
      ln.skipToken();
      call += ", " + m_oExpr.getExpression();
    }
    if (ln.peek() == ")") ln.skipToken();
    else ln.rememberFault(TPelmoraLine::TFault::UnclosedList);
  } else {
    const std::string target = m_oExpr.getName();
    call = target + " = VBA." + (word == "lset" ? "LSet" : "RSet") + "(" + target;
  }
  if (ln.peek() != "=") ln.rememberFault(TPelmoraLine::TFault::UnclosedList);
  ln.skipToken();  // =
  call += ", " + m_oExpr.getExpression() + ");";
  if (needsManualWork()) {
    writeForManualWork(ln.getLineFrom(start));
    return true;
  }
  writeLine(std::move(call));
  nextStatement();
  return true;
}

// "d(k) = v" and "d.Item(k) = v" set an item of a Dictionary, an element
// of an array held in a Variant, or the value of what the default member
// gives (Cells(r, c) = v); "ws.Range(a) = v" calls the method on its
// object. Empty for any other target.
std::string TPelmoraTranslator::itemAssignment(const std::string& target,
                                               const std::string& value) const {
  if (!target.ends_with(')')) return {};
  const size_t open = shapeOf(target).iLastGroup;
  if (open == std::string::npos || open == 0) return {};
  std::string object = target.substr(0, open);
  if (object.ends_with(".Item") && object.size() > 5) object.resize(object.size() - 5);
  const std::string keys = target.substr(open + 1, target.size() - open - 2);
  if (trimView(keys).empty()) return {};
  const size_t member = shapeOf(object).iLastMember;
  if (member == std::string::npos || member < 2 || !isNameText(std::string_view(object).substr(member)))
    return "VBA.SetItem(" + object + ", " + keys + ", " + value + ")";
  return "VBA.SetMemberItem(" + object.substr(0, member - 1) + ", \"" + object.substr(member) +
         "\", " + keys + ", " + value + ")";
}

namespace {

bool startsWithStatic(std::string_view text) {
  return text.size() > 7 && equalsIgnoringAsciiCase(text.substr(0, 7), "Static ");
}

}  // namespace

// "Static Sub Tally()" keeps all its variables between calls.
void TPelmoraTranslator::readStaticProcedure() {
  const std::string original = line().getOriginal();
  std::string_view header = original;
  for (std::string_view visibility : {"Public ", "Private ", "Friend "})
    if (header.size() > visibility.size() &&
        equalsIgnoringAsciiCase(header.substr(0, visibility.size()), visibility))
      header = trimView(header.substr(visibility.size()));
  m_bStaticProcedure = m_bExact && startsWithStatic(header);
}

// "Static n As Long" inside a procedure of a standard module, or any Dim
// of a Static procedure.
bool TPelmoraTranslator::isStaticDeclaration() {
  if (!m_bExact || inClass() || m_oNames.getSubNestingValue() == 0) return false;
  return m_bStaticProcedure || startsWithStatic(line().getOriginal());
}

// The variable starts once, at the first call: "Counter.n ??= 0;". A
// Variant one needs no start: a field not yet set reads Empty.
void TPelmoraTranslator::writeStaticVariable(const std::string& name,
                                             const std::string& startValue,
                                             const std::string& typeText) {
  m_oNames.addStaticVariable(name);
  const std::string field = m_oNames.exactReference(name);
  if (startValue.empty())
    writeLine("// Static ", field);
  else
    writeLine(field, " ??= ", startValue, "; ", typeText);
}
