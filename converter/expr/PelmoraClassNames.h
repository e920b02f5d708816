// What the translators know of the class a class module defines: its
// members, each procedure's header and its locals and parameters (which hide
// members of the same name, as in VBA), and the procedure being translated.
// The module layer fills it before the first line is translated; the
// translators read it and say which procedure they are in.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// How a bare member name is reached from inside the class.
enum class TMemberAccess {
  Value,    // a field, constant or argument-less property: this.Name
  Method,   // a Sub or Function: this.Name(), called where VBA calls it
  Indexed,  // a property with arguments: this.Name(args), set by this.setName(args, v)
};

struct TClassMember {
  std::string sName;  // as declared
  TMemberAccess oAccess = TMemberAccess::Value;
  bool bIndexedSetter = false;  // an indexed property with a Let or Set
  bool bPrivate = false;        // declared Private, or with Dim or Const alone
};

enum class TProcedureKind { Sub, Function, PropertyGet, PropertyLet, PropertySet };

// One procedure of the class, found at its header line.
struct TClassProcedure {
  std::string sName;  // as declared: "Balance" for "Property Get Balance"
  TProcedureKind oKind = TProcedureKind::Sub;
  std::vector<std::string> lstParameters;
  std::vector<bool> lstByRef;  // per parameter: VBA passes it ByRef
  // What the method is called in the class body: "get Balance", "setCell", "Deposit".
  std::string sHead;
  // The Function's or Property Get's result, held in "_" + sResult; empty for
  // a Sub and a setter.
  std::string sResult;
  std::vector<std::string> lstLocals;  // lower case, the parameters among them
};

class TClassNames {
 public:
  const std::string& getClassName() const { return m_sClassName; }
  void setClassName(std::string name) { m_sClassName = std::move(name); }

  // A member declared twice (a property's Get and Let) keeps its first entry
  // and gains an indexed setter from either.
  void addMember(const TClassMember& member);
  const TClassMember* findMember(const std::string& name) const;
  // In the order they were first declared.
  const std::vector<TClassMember>& members() const { return m_members; }

  // `headerLine`: the prepared line of the procedure's header.
  void addProcedure(int32_t headerLine, TClassProcedure procedure);
  const TClassProcedure* procedureAt(int32_t headerLine) const;

  // A line the class states in its own way (an Event or Implements line),
  // with the text it is written as; nullptr for other lines.
  void addDeclaration(int32_t line, std::string text);
  const std::string* declarationAt(int32_t line) const;

  // The translators say where they are.
  void enterProcedure(int32_t headerLine) { m_pCurrent = procedureAt(headerLine); }
  void leaveProcedure() { m_pCurrent = nullptr; }
  // The procedure being translated; nullptr outside one.
  const TClassProcedure* currentProcedure() const { return m_pCurrent; }

  // The member a bare name inside the class reaches, or nullptr: a local or
  // parameter of the current procedure hides it, and so does the
  // procedure's own name without an argument list (its result so far).
  const TClassMember* memberReached(const std::string& name, bool withArguments) const;

 private:
  std::string m_sClassName;
  std::vector<TClassMember> m_members;
  std::unordered_map<std::string, size_t> m_memberIndex;  // by lower-case name
  std::unordered_map<int32_t, TClassProcedure> m_procedures;
  std::unordered_map<int32_t, std::string> m_declarations;
  const TClassProcedure* m_pCurrent = nullptr;
};
