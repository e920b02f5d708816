// Statements whose line-by-line text loses VBA's meaning, written in it in
// exact mode: Mid, LSet and RSet statements write the new text back, an
// assignment to an item goes through the object's default member, and a
// Static variable lives on as a field of its procedure's function.
#include <cctype>

#include "base/PelmoraText.h"
#include "expr/PelmoraValueKinds.h"
#include "statements/PelmoraTranslator.h"

namespace {

// Where the last parenthesised group of `text` opens, its strings
// skipped; npos when the text does not end with one.
size_t lastGroupStart(std::string_view text) {
  if (!text.ends_with(')')) return std::string_view::npos;
  size_t start = std::string_view::npos;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' && depth++ == 0) start = i;
    if (c == ')') --depth;
  }
  return depth == 0 ? start : std::string_view::npos;
}
// Where the member of "a(1).b.Name" begins (after its last "." outside
// parentheses, brackets and strings); npos when the text is no member.
size_t lastMemberStart(std::string_view text) {
  size_t member = std::string_view::npos;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == '.' && depth == 0) member = i + 1;
  }
  if (member == std::string_view::npos || member == 1 || member >= text.size()) return std::string_view::npos;
  for (const char c : text.substr(member))
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80))
      return std::string_view::npos;
  return member;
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
  const size_t open = lastGroupStart(target);
  if (open == std::string::npos || open == 0) return {};
  std::string object = target.substr(0, open);
  if (object.ends_with(".Item") && object.size() > 5) object.resize(object.size() - 5);
  const std::string keys = target.substr(open + 1, target.size() - open - 2);
  if (trimView(keys).empty()) return {};
  const size_t member = lastMemberStart(object);
  if (member == std::string::npos) return "VBA.SetItem(" + object + ", " + keys + ", " + value + ")";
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
