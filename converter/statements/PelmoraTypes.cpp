// Type blocks: a user type becomes an empty constructor with one prototype
// property per member. Members start undefined, not at VBA's 0 or "",
// except in exact mode.
#include "statements/PelmoraTranslator.h"

#include "expr/PelmoraValueKinds.h"

void TPelmoraTranslator::translateType() {
  TPelmoraLine& ln = line();
  const TPelmoraOpenBlock block{"Type", m_oConv.getCurrentSourceLine()};
  ln.skipToken();  // Type
  const std::string typeName = ln.getToken(true);
  m_oNames.addTypeName(typeName);
  // Written after the move, so the header carries the first member's comment.
  m_oConv.advance();
  writeLine(typeName, " = function() {};  // Creates an empty class");
  bool notedStartValue = false;  // one note on start values per Type block
  while (m_oConv.isCurrentLineConditional() || ln.peek() != "End Type") {
    if (m_oConv.isCurrentLineConditional()) {
      translate();
      continue;
    }
    if (ln.atEnd()) raiseUnexpectedEnd(&block);
    ln.readNextAsMember();  // a member is named like a property after "."
    const std::string member = ln.getToken(true);
    std::string bounds;
    const bool arrayMember = m_bExact && !member.empty() && ln.peek() == "(";
    if (arrayMember) bounds = readExactBounds();
    std::string memberType;
    if (ln.peek() == "As") {
      ln.skipToken();
      memberType = ln.peek();
    }
    if (arrayMember) {
      translateArrayMember(typeName, member, memberType, bounds);
      continue;
    }
    const bool userType = m_oNames.isTypeName(memberType);
    const std::string_view startValue = m_bExact && !userType ? startValueOfType(memberType) : "";
    if (!userType && !member.empty() && !notedStartValue && !m_bExact)
      notedStartValue = noteStartValue(memberType);
    if (!userType) memberType = "// " + memberType;
    if (member.empty())
      writeLine(ln.getRest());
    else if (userType)
      writeLine(typeName, ".prototype.", member, " = new ", memberType, "();");
    else if (!startValue.empty())
      writeLine(typeName, ".prototype.", member, " = ", startValue, "; ", memberType);
    else
      writeLine(typeName, ".prototype.", member, "; ", memberType);
    m_oConv.advance();
  }
  ln.skipToken();  // End Type
  m_oConv.advance();
}

// Exact mode: each record gets its own array, with VBA's bounds. The
// member's name is an array's wherever it is read ("r.Items(2)" is
// "r.Items[2]").
void TPelmoraTranslator::translateArrayMember(const std::string& typeName, const std::string& member,
                                              const std::string& memberType,
                                              const std::string& bounds) {
  const std::string comment = memberType.empty() ? "" : " // " + memberType;
  writeLine("VBA.DimMember(", typeName, ".prototype, \"", member, "\", ",
            exactElementStart(memberType, false), bounds, ");", comment);
  m_oNames.addGlobalName(member);
  m_oNames.declareArrayType(member, memberType);
  m_oConv.advance();
}
