// What a caller must know of a procedure to call it as VBA does: its
// parameters by name and place, which of them are Optional, and which
// ByRef parameters the procedure assigns. Those are passed as cells
// (VBA.ByRef and its kin): the callee reads and assigns p.value, which is
// the caller's variable. The other parameters stay plain.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TParameterSignature {
  std::string sName;          // as declared
  bool bByRef = true;         // neither ByVal nor ParamArray
  bool bOptional = false;
  bool bHasDefault = false;   // "= value", or a typed Optional's start value
  bool bAssigned = false;     // a ByRef parameter the procedure assigns: a cell
};

struct TProcedureSignature {
  std::string sName;  // as declared
  bool bFunction = false;
  std::vector<TParameterSignature> lstParameters;
  std::string sModule;    // the declaring module, of several read together
  bool bPrivate = false;  // reached from its own module only

  // The place of the parameter so named (any letter case), or -1.
  int parameterIndex(std::string_view name) const;
  bool takesCells() const;
};

// The procedures callers can see, by name in any letter case.
class TProcedureTable {
 public:
  void add(TProcedureSignature signature);
  // The first procedure so named.
  const TProcedureSignature* find(std::string_view name) const;
  TProcedureSignature* find(std::string_view name);
  // The one a call from `module` reaches: the module's own, else the first
  // public one of another module.
  const TProcedureSignature* find(std::string_view name, std::string_view module) const;
  TProcedureSignature* find(std::string_view name, std::string_view module);
  std::vector<TProcedureSignature*> all();
  bool empty() const { return m_lstProcedures.empty(); }

 private:
  std::vector<TProcedureSignature> m_lstProcedures;
  std::unordered_map<std::string, std::vector<size_t>> m_index;  // lower case -> places
};

// The runtime's functions whose parameters named arguments may name
// (MsgBox Prompt:=, Title:=); null for the others.
const TProcedureSignature* runtimeSignature(std::string_view name);
