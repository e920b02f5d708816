// Dim, ReDim, Global and Const: "var" lines, user types created with "new",
// arrays allocated with "new Array", multi-dimensional ones level by level.
#include <algorithm>

#include "base/PelmoraText.h"
#include "expr/PelmoraClassNames.h"
#include "expr/PelmoraValueKinds.h"
#include "lexer/PelmoraWords.h"
#include "statements/PelmoraNothingNames.h"
#include "statements/PelmoraTranslator.h"

namespace {

// The bounds text marks each To keyword so that only the keyword, never the
// letters "To" inside a name, cuts a bound.
constexpr std::string_view kToMark = TPelmoraLine::kMarkedTo;

std::string removeMarks(std::string text, std::string_view replacement) {
  for (size_t at = text.find(kToMark); at != std::string::npos;
       at = text.find(kToMark, at + replacement.size()))
    text.replace(at, kToMark.size(), replacement);
  return text;
}

// The bounds without parentheses, split at ",".
std::vector<std::string> splitEntries(const std::string& markedBounds) {
  std::string rest;
  for (char c : markedBounds)
    if (c != '(' && c != ')') rest += c;
  std::vector<std::string> entries;
  if (rest.empty()) return entries;
  size_t from = 0;
  while (true) {
    const size_t comma = rest.find(',', from);
    entries.push_back(rest.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return entries;
}

// The length of each dimension: each entry cut down to its upper bound.
std::vector<std::string> boundList(const std::string& markedBounds) {
  std::vector<std::string> bounds = splitEntries(markedBounds);
  for (std::string& entry : bounds) {
    const size_t to = entry.rfind(kToMark);
    if (to != std::string::npos) entry.erase(0, to + kToMark.size());
  }
  return bounds;
}

// Each dimension's lower bound as written, empty where only the upper bound
// is given.
std::vector<std::string> lowerBounds(const std::string& markedBounds) {
  std::vector<std::string> lower;
  for (const std::string& entry : splitEntries(markedBounds)) {
    const size_t to = entry.find(kToMark);
    lower.push_back(to == std::string::npos ? std::string() : entry.substr(0, to));
  }
  return lower;
}

// The type character written after a declared name: dropped from the name
// ("n%"), part of it ("s$"), or a token of its own ("e^").
std::string_view typeCharacterAfter(const std::string& name, TPelmoraLine& ln) {
  if (name.ends_with('$')) return "$";
  if (!ln.getTypeCharacter().empty()) return ln.getTypeCharacter();
  return ln.peek();
}

// The k-th loop variable name (1-based): a, b, ..., z, aa, ab, ...
std::string loopLetters(size_t k) {
  std::string name;
  while (k > 0) {
    --k;
    name.insert(name.begin(), static_cast<char>('a' + k % 26));
    k /= 26;
  }
  return name;
}

// After a name, "." begins a member and so does a "!" before a word; a "!"
// alone is the name's type character ("Dim x!" declares a Single).
bool memberFollows(TPelmoraLine& ln) {
  if (ln.peek() != ".") return false;
  const std::string rest = ln.getLine();
  return rest.starts_with('.') || isWordCharAt(rest, 1);
}

}  // namespace

// A statement gives at most one note on start values and one on array
// bounds, however many declarators it has.
void TPelmoraTranslator::translateDim() {
  TPelmoraLine& ln = line();
  const size_t start = ln.getPosition();
  const std::string keyword = ln.getToken(true);
  bool notedStartValue = false;
  bool notedBounds = false;
  bool preserve = false;
  while (true) {
    std::string name = ln.getToken(true);
    if (name == "Preserve") preserve = true;
    if (name == "Preserve" || (name == "WithEvents" && inClass())) name = ln.getToken(true);
    // "Dim n%" declares an Integer as "Dim n As Integer" does. Read before
    // any look-ahead, which forgets the name's type character.
    std::string_view typeCharacterType;
    if (keepsNotes()) typeCharacterType = typeOfTypeCharacter(typeCharacterAfter(name, ln));
    // A member ("ReDim .Items(n)", "ReDim o.Items(n)") is no variable;
    // exact mode sizes it.
    if (name == "." || memberFollows(ln)) {
      if (!m_bExact || keyword != "ReDim" || !readMemberPath(name)) {
        writeForManualWork(ln.getLineFrom(start));
        return;
      }
      typeCharacterType = {};  // the "." was none
    }

    std::string boundsText;
    std::vector<std::string> bounds;
    std::vector<std::string> lower;
    std::string exactBounds;
    const bool exactArray = m_bExact && ln.peek() == "(";
    if (exactArray) {
      std::string subscripts;
      exactBounds = readExactBounds(&subscripts);
      // "ReDim t(1).Items(n)": a member of an element.
      if (ln.peek() == ".") {
        name = classArrayReference(name) + subscripts;
        if (keyword != "ReDim" || subscripts.empty() || !readMemberPath(name)) {
          writeForManualWork(ln.getLineFrom(start));
          return;
        }
        exactBounds = readExactBounds();
      }
    } else if (ln.peek() == "(") {
      const std::string marked = m_oExpr.getBalancedParentheses(true);
      bounds = boundList(marked);
      if (keepsNotes()) lower = lowerBounds(marked);
      if (marked.find(kToMark) != std::string::npos)
        boundsText = "(/* " + removeMarks(marked, " To ") + " */)";
      else
        boundsText = marked;
    }

    std::string typeText;
    bool createdWithNew = false;
    if (ln.peek() == "As") {
      ln.skipToken();
      if (ln.peek() == "New") {
        createdWithNew = true;
        if (!m_bExact || isMetWithNothing(name)) addNote(TNoteKind::NewAtDeclaration);
        ln.skipToken();
      }
      typeText = m_oExpr.getName();
      if (ln.peek() == "*") {
        typeText += ln.getToken(true);
        typeText += m_oExpr.getExpression();
      }
    }

    std::string initialValue;
    if (ln.peek() == "=") {
      ln.skipToken();
      if (ln.peek() != "{") {
        initialValue = m_oExpr.getExpression();
      } else {
        ln.skipToken();
        while (ln.peek() != "}" && ln.peek() != "(EOF)") initialValue += ln.getToken(true);
        ln.skipToken();
      }
    }

    // Before it becomes a comment.
    const std::string declaredType = typeText.empty() ? std::string(typeCharacterType) : typeText;
    if (keepsNotes() && boundsText.empty()) m_oNames.declareVariable(name, declaredType);
    if (m_bExact && keyword == "Const") m_oNames.declareConstant(name);
    bool userType = false;
    if (!typeText.empty()) {
      // "As New T" creates its object the way a user type does.
      if (createdWithNew || m_oNames.isTypeName(typeText))
        userType = true;
      else
        typeText = "// " + typeText;
    }

    // In a loop VBA's Dim does nothing on the later passes, so the variable
    // keeps its value there: "var total = total ?? 0;".
    const bool writesStartValue = m_bExact;
    if (writesStartValue && !userType && initialValue.empty() && boundsText.empty()) {
      initialValue = startValueOfType(declaredType);
      if (!initialValue.empty() && isInsideLoop()) initialValue = name + " ?? " + initialValue;
    }
    const std::string valuePart = initialValue.empty() ? "" : " = " + initialValue;
    // Notes go with the line about to be written.
    const auto noteBounds = [&] {
      if (!notedBounds) notedBounds = noteArrayBounds(lower);
    };
    if (exactArray) {
      if (keyword == "ReDim") name = classArrayReference(name);
      const bool makesObjects = createdWithNew || m_oNames.isTypeName(declaredType);
      translateExactArray(keyword == "ReDim", preserve, name, declaredType, makesObjects, exactBounds);
    } else if (boundsText.empty() && !userType && isStaticDeclaration()) {
      writeStaticVariable(name, std::string(startValueOfType(declaredType)), typeText);
    } else if (boundsText.empty()) {
      if (!userType && initialValue.empty() && !notedStartValue && !writesStartValue)
        notedStartValue = noteStartValue(declaredType);
      if (userType)
        writeLine("var ", name, valuePart, " = new ", typeText, "();");
      else
        writeLine("var ", name, valuePart, "; ", typeText);
    } else if (keyword != "ReDim") {
      if (!initialValue.empty()) {
        writeLine("var ", name, " = new Array(", initialValue, "); ", typeText);
      } else {
        noteBounds();
        if (bounds.size() <= 1)
          writeLine("var ", name, " = new Array(", bounds.empty() ? "" : bounds.front(), ");");
        else
          translateArrayDim(name, typeText + " // multi-dim", bounds);
      }
      m_oNames.declareName(name);
    } else if (!m_oNames.isArrayName(name)) {
      noteByRefAssignment(name);
      noteBounds();
      writeLine("var ", name, " = new Array", boundsText, "; ", typeText, " // ReDim decl");
      m_oNames.declareName(name);
    } else if (boundsText.find(',') != std::string::npos) {
      noteByRefAssignment(name);
      noteBounds();
      translateArrayDim(name, typeText, bounds);
    }

    if (ln.peek() != ",") break;
    ln.skipToken();
  }
  nextStatement();
}

// Exact mode: "ReDim o.Items(n)" and, in a With block, "ReDim .Items(n)":
// `name` ("o" or ".") becomes the member's path; false where it is no
// member with bounds after it.
bool TPelmoraTranslator::readMemberPath(std::string& name) {
  TPelmoraLine& ln = line();
  if (name == ".") {
    const std::string with = m_oNames.getWithName();
    if (with.empty() || with.front() == '.' || !isWord(ln.peek())) return false;
    name = with + "." + ln.getToken(true);
  }
  while (memberFollows(ln)) {
    name += ln.getToken(true);
    if (!isWord(ln.peek())) return false;
    name += ln.getToken(true);
  }
  return ln.peek() == "(";
}

// In a class module, "this.items" for a ReDim of the class's own array.
std::string TPelmoraTranslator::classArrayReference(const std::string& name) const {
  const TClassNames* names = m_oNames.getClassNames();
  const TClassMember* member = names ? names->memberReached(name, true) : nullptr;
  return member && member->oAccess == TMemberAccess::Value ? "this." + member->sName : name;
}

// Exact mode: the bounds of "(1 To 5, n)" as the runtime's Dim takes them,
// each after ", ": "[1, 5]" for 1 To 5, "n" for 0 To n, "[1, n]" under
// Option Base 1. The same list read as indexes goes to `subscripts`
// ("[n]"), empty where a bound has a To.
std::string TPelmoraTranslator::readExactBounds(std::string* subscripts) {
  TPelmoraLine& ln = line();
  ln.skipToken();  // (
  std::string bounds;
  while (!ln.peek().empty() && ln.peek() != ")") {
    std::string lower = m_oExpr.getExpression();
    std::string upper;
    if (subscripts) *subscripts += "[" + lower + "]";
    if (ln.peek() == "To") {
      ln.skipToken();
      upper = m_oExpr.getExpression();
      if (subscripts) subscripts->clear();
      subscripts = nullptr;
    } else if (m_oNames.isOptionBaseOne()) {
      upper = std::move(lower);
      lower = "1";
    }
    bounds += ", ";
    bounds += upper.empty() ? lower : "[" + lower + ", " + upper + "]";
    if (ln.peek() != ",") break;
    ln.skipToken();
  }
  if (ln.peek() == ")") ln.skipToken();
  return bounds;
}

// Exact mode: an array with VBA's bounds, its elements at the element
// type's start value, through the runtime: "var a = VBA.Dim(0, [1, 5], 3);",
// "a = VBA.ReDim(a, 0, n);". The runtime's ReDim changes a declared array
// in place and makes one of anything else (a ReDim that declares the name).
void TPelmoraTranslator::translateExactArray(bool redim, bool preserve, const std::string& name,
                                             const std::string& declaredType, bool makesObjects,
                                             const std::string& bounds) {
  // A member ("r.Items") is sized, never declared.
  const size_t dot = name.rfind('.');
  const bool member = dot != std::string::npos;
  const std::string arrayName = member ? name.substr(dot + 1) : name;
  std::string type = declaredType;
  const std::string* known = m_oNames.getArrayType(arrayName);
  if (type.empty() && redim && known) type = *known;
  const std::string start = exactElementStart(type, makesObjects);
  const std::string comment = declaredType.empty() ? "" : " // " + declaredType;
  const bool declared = member || m_oNames.isArrayName(name);
  if (!redim) {
    // As a variable's: made once in a loop.
    writeLine("var ", name, " = ", isInsideLoop() ? name + " ?? " : "", "VBA.Dim(", start, bounds, ");",
              comment);
  } else {
    noteByRefAssignment(name);
    writeLine(declared ? "" : "var ", name, " = VBA.", preserve ? "ReDimPreserve(" : "ReDim(", name,
              ", ", start, bounds, ");", comment);
  }
  if (member) return;
  if (!declared) m_oNames.declareName(name);
  if (!known || !declaredType.empty()) m_oNames.declareArrayType(name, type);
}

// What the runtime's Dim starts each element at: the type's start value,
// Empty for a Variant, a maker of records or objects.
std::string TPelmoraTranslator::exactElementStart(const std::string& type, bool makesObjects) const {
  if (makesObjects || m_oNames.isTypeName(type)) return "() => new " + type + "()";
  const std::string_view start = startValueOfType(type);
  return start.empty() ? "Empty" : std::string(start);
}

bool TPelmoraTranslator::isInsideLoop() const {
  return std::any_of(m_lstOpenBlocks.begin(), m_lstOpenBlocks.end(), [](const TPelmoraOpenBlock& b) {
    return b.sKind == "For" || b.sKind == "For Each" || b.sKind == "Do" || b.sKind == "While";
  });
}

// A first-level array, then one nested loop per further dimension that
// allocates the next level.
void TPelmoraTranslator::translateArrayDim(const std::string& name, const std::string& typeText,
                                           const std::vector<std::string>& bounds) {
  writeLine("var ", name, " = new Array(", bounds.front(), "); ", typeText);
  std::string path;
  for (size_t k = 1; k < bounds.size(); ++k) {
    std::string index(1, '_');
    index += loopLetters(k);
    writeLine("for (var ", index, " = 0; ", index, " < ", bounds[k - 1], "; ++", index, ") {");
    m_oWriter.indent();
    path += "[" + index + "]";
    writeLine(name, path, " = new Array(", bounds[k], ");");
  }
  for (size_t k = 1; k < bounds.size(); ++k) {
    m_oWriter.undent();
    writeLine("}");
  }
}

// Exact mode: made once at its declaration, an object declared As New keeps
// VBA's meaning unless the module sets it to Nothing or tests it against
// Nothing.
bool TPelmoraTranslator::isMetWithNothing(const std::string& name) {
  if (!m_oNothingNames) m_oNothingNames = namesMetWithNothing(m_oConv.getSource());
  return m_oNothingNames->contains(asciiLower(name));
}
