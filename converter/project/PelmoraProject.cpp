#include "pelmora/PelmoraProject.h"

#include "base/PelmoraText.h"
#include "expr/PelmoraProjectNames.h"
#include "module/PelmoraModuleConversion.h"
#include "project/PelmoraModuleOutline.h"
#include "project/PelmoraUndefinedNames.h"
#include "source/PrepareSource.h"

namespace {

// "src/Billing.bas" gives Billing.
std::string baseName(const std::string& fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

TProjectNameKind projectKind(TPublicNameKind kind) {
  switch (kind) {
    case TPublicNameKind::Sub:
    case TPublicNameKind::Declare:
      return TProjectNameKind::Sub;
    case TPublicNameKind::Function:
      return TProjectNameKind::Function;
    case TPublicNameKind::Property:
      return TProjectNameKind::Property;
    case TPublicNameKind::Variable:
      return TProjectNameKind::Variable;
    case TPublicNameKind::Constant:
      return TProjectNameKind::Constant;
    case TPublicNameKind::Enum:
      return TProjectNameKind::Enum;
    case TPublicNameKind::EnumMember:
      return TProjectNameKind::EnumMember;
    case TPublicNameKind::Type:
      return TProjectNameKind::Type;
    case TPublicNameKind::Class:
      return TProjectNameKind::Class;
  }
  return TProjectNameKind::Variable;
}

// A module read for its names, and what it is read from.
struct TModuleReading {
  TModuleOptions oOptions;
  TPreparedSource oSource;
  TModuleOutline oOutline;
  bool bRead = false;  // false when its text could not even be prepared
};

void readModule(const TProjectModule& module, const TModuleOptions& options,
                TModuleReading& reading) {
  reading.oOptions = {module.oKind, baseName(module.sFileName), options.bExact};
  const bool isClass = isClassModule(module.lstLines, reading.oOptions);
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
    if (!outline.bClass)
      names.add({outline.sName, TProjectNameKind::Module, outline.sName});
    for (const TPublicName& name : outline.lstPublic) {
      const TProjectName entry{name.sName, projectKind(name.oKind), outline.sName};
      names.add(entry);
      names.addMember(entry);
    }
  }
  return names;
}

TModuleConversion convertOne(const TProjectModule& module, const TModuleReading& reading,
                             const TProjectNames& names) {
  TModuleConversion conversion;
  conversion.sModuleName = reading.oOutline.sName;
  conversion.oKind = reading.oOutline.bClass && module.oKind == TModuleKind::Standard
                         ? TModuleKind::Class
                         : module.oKind;
  conversion.lstDeclared = reading.oOutline.lstDeclared;
  try {
    conversion.oConversion = convertModule(module.lstLines, reading.oOptions, true, &names);
  } catch (const TPelmoraException& e) {
    conversion.oError = e;
  } catch (const std::exception& e) {
    conversion.oError = TPelmoraException(e.what());
  }
  // A form's controls come from its designer, which the code never declares;
  // a module that failed runs none of its code.
  if (reading.bRead && !conversion.oError && module.oKind != TModuleKind::Form)
    conversion.lstUndefined = findUndefinedNames(reading.oSource, reading.oOutline, names);
  return conversion;
}

}  // namespace

std::vector<TPublicName> TProjectConversion::macros() const {
  std::vector<TPublicName> found;
  for (const TPublicName& name : lstPublicNames)
    if (name.oKind == TPublicNameKind::Sub && name.lstParameters.empty() &&
        lstModules[name.iModule].oKind == TModuleKind::Standard)
      found.push_back(name);
  return found;
}

TProjectConversion TPelmoraProject::convert(const std::vector<TProjectModule>& lstModules,
                                            const TModuleOptions& options) {
  std::vector<TModuleReading> readings(lstModules.size());
  for (size_t i = 0; i < lstModules.size(); ++i) readModule(lstModules[i], options, readings[i]);
  const TProjectNames names = projectNames(readings);

  TProjectConversion project;
  for (size_t i = 0; i < lstModules.size(); ++i) {
    project.lstModules.push_back(convertOne(lstModules[i], readings[i], names));
    for (TPublicName name : readings[i].oOutline.lstPublic) {
      name.iModule = i;
      project.lstPublicNames.push_back(std::move(name));
    }
  }
  return project;
}
