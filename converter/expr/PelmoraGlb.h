// The registry of names a conversion has seen: array names (local to the
// current procedure, or global), the objects of the open With blocks, the
// user types, and the procedure and Function being translated. Statements
// fill it; the expression translator reads it. For the notes it also keeps
// the types variables are declared with, the ByRef parameters of the
// procedure, and the module's Option Base and Option Compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TClassNames;
class TProjectNames;
class TProcedureTable;
struct TProcedureSignature;

class TPelmoraGlb {
 public:
  // Array names: local inside a procedure, global outside; compared exactly.
  void declareName(const std::string& name);
  void addGlobalName(const std::string& name) { m_globalNames.push_back(name); }
  void addLocalName(const std::string& name) { m_localNames.push_back(name); }
  void clearLocalNames() { m_localNames.clear(); }
  bool isArrayName(const std::string& name) const;

  // With objects, innermost last.
  void addWithName(const std::string& name) { m_withNames.push_back(name); }
  // The innermost With object, or the empty string.
  std::string getWithName() const;
  // Removes the innermost With object; nothing happens on an empty stack.
  void popWithName();

  // User types, compared without regard to letter case; the project's
  // public ones too.
  void addTypeName(const std::string& name) { m_typeNames.push_back(name); }
  bool isTypeName(const std::string& name) const;

  // Declared types of variables and parameters ("Long"): local inside a
  // procedure, global outside; names compared without regard to letter case.
  void declareVariable(const std::string& name, const std::string& type);
  // The declared type, the local one first; nullptr for a name never declared.
  const std::string* getDeclaredType(const std::string& name) const;
  // The element type of an array ("Long"; "" for Variant), kept as declared
  // types are; nullptr for an array whose declaration was not seen.
  void declareArrayType(const std::string& name, const std::string& type);
  const std::string* getArrayType(const std::string& name) const;

  // The module's Subs, Functions and Properties, compared without regard to
  // letter case.
  void addProcedureName(const std::string& name);
  // The procedure's name as declared; nullptr when the module has none so named.
  const std::string* getProcedureSpelling(const std::string& name) const;

  // Exact mode: the signatures of the procedures calls may reach (null
  // when none are known), owned by the conversion; `module` names the
  // module converted where the table holds several.
  void setProcedureTable(const TProcedureTable* table, std::string module) {
    m_pProcedures = table;
    m_sProcedureModule = std::move(module);
  }
  const TProcedureSignature* findProcedure(const std::string& name) const;
  // The one `module` declares, else another module's public one.
  const TProcedureSignature* findProcedure(const std::string& name,
                                           const std::string& module) const;
  // The procedure being translated, as its script function is named.
  const std::string& getProcedureName() const { return m_sProcedureName; }
  void setProcedureName(const std::string& name) { m_sProcedureName = name; }
  // Exact mode: parameters the procedure takes as cells (read and assigned
  // as p.value), and Static variables, kept as fields of the procedure's
  // function ("Counter.n"); names compared without regard to letter case.
  void addCellParameter(const std::string& name);
  bool isCellParameter(const std::string& name) const;
  void addStaticVariable(const std::string& name);
  bool isStaticVariable(const std::string& name) const;
  // Constants and Enum members (local inside a procedure): exact mode
  // passes them ByRef as copies, as VBA does.
  void declareConstant(const std::string& name);
  bool isConstant(const std::string& name) const;
  // How exact mode writes the variable so named: "p.value" for a cell
  // parameter, "Counter.n" for a Static variable, else the name itself.
  std::string exactReference(const std::string& name) const;
  // The variable a cell parameter's "p.value" or a Static variable's
  // "Counter.n" stands for; empty for any other text.
  std::string_view exactVariable(std::string_view text) const;

  // Parameters of the procedure being translated that VBA passes ByRef.
  void addByRefParameter(const std::string& name);
  // True for a ByRef parameter, once: the name is forgotten then.
  bool takeByRefParameter(const std::string& name);
  // True the first time in a procedure that the variable is told of as
  // taking whole-number arithmetic without an Overflow check: once a
  // variable is enough for the reader.
  bool firstUncheckedOverflow(const std::string& name);

  // "Option Base 1" and "Option Compare Text" of the module.
  bool isOptionBaseOne() const { return m_bOptionBaseOne; }
  void setOptionBaseOne(bool on) { m_bOptionBaseOne = on; }
  bool isOptionCompareText() const { return m_bOptionCompareText; }
  void setOptionCompareText(bool on) { m_bOptionCompareText = on; }

  // Procedures open around the current statement. Leaving the outermost
  // forgets its local array names, declared types, ByRef and cell
  // parameters, Static variables and constants.
  int32_t getSubNestingValue() const { return m_iSubNesting; }
  void enterSub() { ++m_iSubNesting; }
  void leaveSub();

  // The Function whose body is being translated; empty outside one.
  const std::string& getFunctionName() const { return m_sFunctionName; }
  void setFunctionName(const std::string& name) {
    m_sFunctionName = name;
    m_sFunctionResultType.clear();
  }
  // The Function's result type as declared ("Long"); empty when not known.
  const std::string& getFunctionResultType() const { return m_sFunctionResultType; }
  void setFunctionResultType(const std::string& type) { m_sFunctionResultType = type; }
  // The property a "Property Get" Function returns ("Count" for GetCount);
  // empty outside one.
  const std::string& getPropertyName() const { return m_sPropertyName; }
  void setPropertyName(const std::string& name) { m_sPropertyName = name; }

  // The class a class module defines; null in a standard module.
  TClassNames* getClassNames() const { return m_pClassNames; }
  void setClassNames(TClassNames* names) { m_pClassNames = names; }

  // The public names of the other modules of a project; null for a module
  // converted alone.
  const TProjectNames* getProjectNames() const { return m_pProjectNames; }
  void setProjectNames(const TProjectNames* names) { m_pProjectNames = names; }

 private:
  std::vector<std::string> m_localNames;
  std::vector<std::string> m_globalNames;
  std::vector<std::string> m_withNames;
  std::vector<std::string> m_typeNames;
  // Lower-case name -> declared type.
  std::unordered_map<std::string, std::string> m_localTypes;
  std::unordered_map<std::string, std::string> m_globalTypes;
  std::vector<std::string> m_byRefParameters;  // lower case
  std::vector<std::string> m_uncheckedOverflows;  // lower case
  std::vector<std::string> m_cellParameters;   // lower case
  std::vector<std::string> m_staticVariables;  // lower case
  std::vector<std::string> m_localConstants;   // lower case
  std::vector<std::string> m_globalConstants;  // lower case
  const TProcedureTable* m_pProcedures = nullptr;
  std::string m_sProcedureModule;
  std::string m_sProcedureName;
  std::unordered_map<std::string, std::string> m_procedureNames;  // lower case -> as declared
  bool m_bOptionBaseOne = false;
  bool m_bOptionCompareText = false;
  int32_t m_iSubNesting = 0;
  std::string m_sFunctionName;
  std::string m_sFunctionResultType;
  std::string m_sPropertyName;
  TClassNames* m_pClassNames = nullptr;  // owned by the module's converter
  const TProjectNames* m_pProjectNames = nullptr;  // owned by the project's converter
};
