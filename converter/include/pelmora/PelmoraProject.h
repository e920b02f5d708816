// A project: several modules converted as one.
//
//   TProjectConversion p = TPelmoraProject::convert({{"src/Billing.bas", TModuleKind::Standard,
//                                                      lines}, ...});
//
// First every module is read for what it declares publicly (procedures and
// their parameters, variables, constants, Enums and their members, Types,
// classes); then each module converts knowing the others: a name of
// another module is spelt as declared ("billing.total" reads Billing.Total),
// a Function of another module read without arguments is called, a Type
// of another module is created by Dim, "New Invoice" names the project's
// class. A module converted alone (TPelmora) converts as before.
//
// A module that fails to convert does not stop the others: its entry
// holds the error instead of the conversion. Each module converted, but a
// form (whose controls only its designer declares), also lists the names
// it reads or calls that neither the project, nor the runtime, nor the
// module itself defines (TUndefinedName), at their first line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

struct TProjectModule {
  std::string sFileName;  // as given: "src/Billing.bas"; its base name names the module
  TModuleKind oKind = TModuleKind::Standard;
  std::vector<std::string> lstLines;  // the code, without a designer header
};

enum class TPublicNameKind {
  Sub,
  Function,
  Property,
  Variable,
  Constant,
  Enum,
  EnumMember,
  Type,
  Class,
  Declare,  // a procedure of a library, which converted code cannot call
};

struct TPublicParameter {
  std::string sName;
  bool bByRef = true;  // VBA's default
};

struct TPublicName {
  std::string sName;  // as declared
  TPublicNameKind oKind = TPublicNameKind::Variable;
  size_t iModule = 0;  // index of the declaring module in the modules given
  std::vector<TPublicParameter> lstParameters;  // procedures only
  bool bPredeclared = false;                    // a class with a default instance
};

struct TUndefinedName {
  std::string sName;        // as first written
  int32_t iSourceLine = 0;  // 1-based line of the module's code where it is first read or called
};

struct TModuleConversion {
  std::string sModuleName;  // Attribute VB_Name, else the file's base name
  TModuleKind oKind = TModuleKind::Standard;  // as converted: attributes may make it a class
  // The conversion with its notes and line map; empty when oError is set.
  TPelmoraConversion oConversion;
  std::optional<TPelmoraException> oError;
  std::vector<TUndefinedName> lstUndefined;
  // Names of library procedures (Declare): defined, but nothing to call.
  std::vector<std::string> lstDeclared;
};

struct TProjectConversion {
  std::vector<TModuleConversion> lstModules;  // in the order given
  // Every module's public names, module by module.
  std::vector<TPublicName> lstPublicNames;

  // The public Subs without parameters of the standard modules: what a
  // user runs as a macro.
  std::vector<TPublicName> macros() const;
};

class TProcedureTable;
class TProjectNames;

// The project read: every module's public names known, each module ready
// to convert knowing the others. convertModule may run on several threads
// at once; the modules given must outlive the object.
class TPelmoraProject {
 public:
  // options.bExact converts every module in exact mode; its kind and name
  // are the modules' own.
  explicit TPelmoraProject(const std::vector<TProjectModule>& lstModules,
                           const TModuleOptions& options = {});
  ~TPelmoraProject();
  TPelmoraProject(const TPelmoraProject&) = delete;
  TPelmoraProject& operator=(const TPelmoraProject&) = delete;

  // Every module's public names, module by module.
  const std::vector<TPublicName>& publicNames() const;
  // Module i (in the order given) converted.
  TModuleConversion convertModule(size_t i) const;

  // Reads the modules and converts them all, in order.
  static TProjectConversion convert(const std::vector<TProjectModule>& lstModules,
                                    const TModuleOptions& options = {});

  // What is read of one module; the implementation's own.
  struct TReading;

 private:
  std::vector<TReading> m_lstReadings;
  std::vector<TPublicName> m_lstPublicNames;
  const std::vector<TProjectModule>& m_lstModules;
  std::unique_ptr<const TProjectNames> m_pNames;
  // Exact mode: the standard modules' procedures, read once, only read after.
  std::unique_ptr<const TProcedureTable> m_pProcedures;
};
