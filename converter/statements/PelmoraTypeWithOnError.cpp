// Type blocks, With blocks and the On Error forms.
#include "core/Pelmora.h"
#include "core/PelmoraConv.h"

namespace {
constexpr const char* kManualMarker = "; // <<<!!! Manual modification necessary!";
}

// A user type becomes an empty constructor with one prototype property per
// member.
void TPelmora::translateType() {
  TPelmoraLine& ln = line();
  ln.eat("Type");
  const std::string typeName = ln.getToken(true);
  m_oConv->addTypeName(typeName);
  m_oConv->advance();
  writeLine(typeName, " = function() {};  // Creates an empty class");
  while (ln.peek() != "End Type") {
    if (ln.peek() == "(EOF)") raiseUnexpectedEnd();
    const std::string member = ln.getToken(true);
    std::string memberType;
    if (ln.peek() == "As") {
      ln.eat("As");
      memberType = ln.peek();
    }
    const bool userType = m_oConv->isTypeName(memberType);
    if (!userType) memberType = "// " + memberType;
    if (member.empty())
      writeLine(ln.getRest());
    else if (userType)
      writeLine(typeName, ".prototype.", member, " = new ", memberType, "();");
    else
      writeLine(typeName, ".prototype.", member, "; ", memberType);
    m_oConv->advance();
  }
  ln.eat("End Type");
  m_oConv->advance();
}

// The body is not indented; members written ".name" take the With object.
void TPelmora::translateWith() {
  TBlockScope block(*this);
  TPelmoraLine& ln = line();
  ln.eat("With");
  const std::string object = ln.getName();
  m_oConv->addWithName(object);
  writeLine("// With ", m_oConv->getWithName());
  m_oConv->advance();
  while (ln.peek() != "End With") translate();
  ln.eat("End With");
  m_oConv->popWithName();
  m_oConv->advance();
}

// "On Error GoTo label" makes the rest of the procedure a try block up to
// the label and a catch block from there to the procedure's end.
void TPelmora::translateOnError() {
  TPelmoraLine& ln = line();
  ln.eat("On Error");
  if (ln.peek() == "Resume") {
    ln.eat("Resume");
    writeLine("// On Error Resume ", ln.getRest(), kManualMarker);
    m_oConv->advance();
    return;
  }
  if (ln.peek() != "GoTo") return;  // the rest of the line is the next statement
  ln.eat("GoTo");
  const std::string label = ln.getToken(true);
  if (label == "0") {
    writeLine("// On Error GoTo 0", kManualMarker);
    m_oConv->advance();
    return;
  }
  TBlockScope block(*this);
  writeLine("try {");
  m_oConv->indent();
  m_oConv->advance();
  while (ln.peek() != label) translate();
  m_oConv->advance();
  m_oConv->undent();
  writeLine("} catch(e) { // ", label);
  m_oConv->indent();
  while (ln.peek() != "End Sub" && ln.peek() != "End Function") translate();
  m_oConv->undent();
  writeLine("}");
}
