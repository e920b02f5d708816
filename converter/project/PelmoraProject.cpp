/*
 * Converts a project of modules in two passes. The constructor reads every module for its kind,
 * prepared source and outline, and collects the public names with their module index. From all
 * readings it builds the project-wide name lookup and, in exact mode, a procedure table over the
 * standard modules read together. Each module is then converted alone against those shared
 * results. A read, error-free, non-form module is also searched for names nothing defines.
 */
#include "pelmora/PelmoraProject.h"

#include "base/PelmoraText.h"
#include "expr/PelmoraProcedureOutline.h"
#include "expr/PelmoraProjectNames.h"
#include "module/PelmoraModuleConversion.h"
#include "project/PelmoraModuleOutline.h"
#include "project/PelmoraUndefinedNames.h"
#include "source/PrepareSource.h"

namespace {

// "src/Billing.bas" gives Billing.
std::string baseName(const std::string& fileName) {
  // Both slash kinds separate folders, and the extension is dropped only when its dot is not the
  // first character, so ".hidden" keeps its name.
  const size_t slash = fileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// A module read for its names, and what it is read from.
struct TPelmoraProject::TReading {
  TModuleOptions oOptions;
  TPreparedSource oSource;
  TModuleOutline oOutline;
  bool bRead = false;  // false when its text could not even be prepared
};

namespace {

using TModuleReading = TPelmoraProject::TReading;

void readModule(const TProjectModule& module, const TModuleOptions& options,
                TModuleReading& reading) {
  reading.oOptions = {module.oKind, baseName(module.sFileName), options.bExact};
  const bool isClass = isClassModule(module.lstLines, reading.oOptions);
  // Name and kind are set before any check, so a module whose text cannot be prepared still has an
  // outline that names it.
  reading.oOutline.sName = reading.oOptions.sName;
  reading.oOutline.bClass = isClass;
  for (const std::string& line : module.lstLines)
    if (!isValidUtf8(line)) return;
  try {
    reading.oSource.cleanup(module.lstLines);
    reading.oOutline = outlineModule(reading.oSource, reading.oOptions.sName, isClass);
    reading.bRead = true;
  } catch (const TPelmoraException&) {
  }
}

TProjectNames projectNames(const std::vector<TModuleReading>& readings) {
  TProjectNames names;
  for (const TModuleReading& reading : readings) {
    const TModuleOutline& outline = reading.oOutline;
    // Each standard module's own name is added with the Variable kind and true as its last field,
    // while each public name goes in with false, both as a name and as a member.
    if (!outline.bClass)
      names.add({outline.sName, TPublicNameKind::Variable, outline.sName, true});
    for (const TPublicName& name : outline.lstPublic) {
      const TProjectName entry{name.sName, name.oKind, outline.sName, false};
      names.add(entry);
      names.addMember(entry);
    }
  }
  return names;
}

// Which ByRef parameters a procedure assigns depends on the procedures it
// hands them on to, in whichever standard module: all are read together.
TProcedureTable standardProcedures(const std::vector<TModuleReading>& readings) {
  std::vector<TModuleSource> modules;
  // Only standard modules that were read go into the table, each by name with a pointer to its
  // prepared source.
  for (const TModuleReading& reading : readings)
    if (reading.bRead && !reading.oOutline.bClass)
      modules.push_back({reading.oOutline.sName, &reading.oSource});
  return outlineProcedures(modules);
}

TModuleConversion convertOne(const TProjectModule& module, const TModuleReading& reading,
                             const TProjectNames& names, const TProcedureTable* procedures) {
  TModuleConversion conversion;
  conversion.sModuleName = reading.oOutline.sName;
  // A module given as Standard whose text makes it a class is reported as Class.
  conversion.oKind = reading.oOutline.bClass && module.oKind == TModuleKind::Standard
                         ? TModuleKind::Class
                         : module.oKind;
  conversion.lstDeclared = reading.oOutline.lstDeclared;
  try {
    // Notes are always kept here, and the procedure table, null outside exact mode, is paired with
    // this module's name.
    conversion.oConversion = convertModule(module.lstLines, reading.oOptions, true, &names,
                                           {procedures, reading.oOutline.sName});
  } catch (const TPelmoraException& e) {
    conversion.oError = e;
  } catch (const std::exception& e) {
    // Any other standard exception is wrapped, keeping only its message.
    conversion.oError = TPelmoraException(e.what());
  }
  // A form's controls come from its designer, which the code never declares;
  // a module that failed runs none of its code.
  if (reading.bRead && !conversion.oError && module.oKind != TModuleKind::Form)
    conversion.lstUndefined = findUndefinedNames(reading.oSource, reading.oOutline, names);
  return conversion;
}

}  // namespace

// Macros are the public Subs without parameters in standard modules; iModule indexes lstModules,
// which follows the input order.
std::vector<TPublicName> TProjectConversion::macros() const {
  std::vector<TPublicName> found;
  for (const TPublicName& name : lstPublicNames)
    if (name.oKind == TPublicNameKind::Sub && name.lstParameters.empty() &&
        lstModules[name.iModule].oKind == TModuleKind::Standard)
      found.push_back(name);
  return found;
}

TPelmoraProject::TPelmoraProject(const std::vector<TProjectModule>& lstModules,
                                 const TModuleOptions& options)
    : m_lstReadings(lstModules.size()), m_lstModules(lstModules) {
  for (size_t i = 0; i < lstModules.size(); ++i) {
    readModule(lstModules[i], options, m_lstReadings[i]);
    // Each name is copied so iModule can be set to the index of its module.
    for (TPublicName name : m_lstReadings[i].oOutline.lstPublic) {
      name.iModule = i;
      m_lstPublicNames.push_back(std::move(name));
    }
  }
  // The name lookup is built only after every module is read, because each conversion and
  // undefined-name check looks up the names of all modules.
  m_pNames = std::make_unique<const TProjectNames>(projectNames(m_lstReadings));
  if (options.bExact)
    m_pProcedures = std::make_unique<const TProcedureTable>(standardProcedures(m_lstReadings));
}

TPelmoraProject::~TPelmoraProject() = default;

const std::vector<TPublicName>& TPelmoraProject::publicNames() const { return m_lstPublicNames; }

TModuleConversion TPelmoraProject::convertModule(size_t i) const {
  // at() throws std::out_of_range for an index past the modules.
  return convertOne(m_lstModules.at(i), m_lstReadings.at(i), *m_pNames, m_pProcedures.get());
}

TProjectConversion TPelmoraProject::convert(const std::vector<TProjectModule>& lstModules,
                                            const TModuleOptions& options) {
  // The project exists only within this call, and its results are copied out before it goes.
  const TPelmoraProject project(lstModules, options);
  TProjectConversion conversion;
  for (size_t i = 0; i < lstModules.size(); ++i)
    conversion.lstModules.push_back(project.convertModule(i));
  conversion.lstPublicNames = project.publicNames();
  return conversion;
}
