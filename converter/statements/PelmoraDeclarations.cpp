// Dim, ReDim, Global and Const: "var" lines, user types created with "new",
// arrays allocated with "new Array", multi-dimensional ones level by level.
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

// The length of each dimension: the bounds without parentheses, split at ",",
// each cut down to its upper bound.
std::vector<std::string> boundList(const std::string& markedBounds) {
  std::string rest;
  for (char c : markedBounds)
    if (c != '(' && c != ')') rest += c;
  std::vector<std::string> bounds;
  if (rest.empty()) return bounds;
  size_t from = 0;
  while (true) {
    const size_t comma = rest.find(',', from);
    std::string entry = rest.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const size_t to = entry.rfind(kToMark);
    if (to != std::string::npos) entry = entry.substr(to + kToMark.size());
    bounds.push_back(removeMarks(std::move(entry), "To"));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return bounds;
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

}  // namespace

void TPelmoraTranslator::translateDim() {
  TPelmoraLine& ln = line();
  const std::string keyword = ln.getToken(true);
  while (true) {
    std::string name = ln.getToken(true);
    if (name == "Preserve") name = ln.getToken(true);

    std::string boundsText;
    std::vector<std::string> bounds;
    if (ln.peek() == "(") {
      const std::string marked = m_oExpr.getBalancedParentheses(true);
      bounds = boundList(marked);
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

    bool userType = false;
    if (!typeText.empty()) {
      // "As New T" creates its object the way a user type does.
      if (createdWithNew || m_oNames.isTypeName(typeText))
        userType = true;
      else
        typeText = "// " + typeText;
    }

    const std::string valuePart = initialValue.empty() ? "" : " = " + initialValue;
    if (boundsText.empty()) {
      if (userType)
        writeLine("var ", name, valuePart, " = new ", typeText, "();");
      else
        writeLine("var ", name, valuePart, "; ", typeText);
    } else if (keyword != "ReDim") {
      if (!initialValue.empty())
        writeLine("var ", name, " = new Array(", initialValue, "); ", typeText);
      else if (bounds.size() <= 1)
        writeLine("var ", name, " = new Array(", bounds.empty() ? "" : bounds.front(), ");");
      else
        translateArrayDim(name, typeText + " // multi-dim", bounds);
      m_oNames.declareName(name);
    } else if (!m_oNames.isArrayName(name)) {
      writeLine("var ", name, " = new Array", boundsText, "; ", typeText, " // ReDim decl");
      m_oNames.declareName(name);
    } else if (boundsText.find(',') != std::string::npos) {
      translateArrayDim(name, typeText, bounds);
    }

    if (ln.peek() != ",") break;
    ln.skipToken();
  }
  nextStatement();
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
