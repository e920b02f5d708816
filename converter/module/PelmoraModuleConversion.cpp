/*
 * Converts one module's lines. Every line is first checked for valid UTF-8. A module judged to be
 * a class, by its kind or by class-only attributes, then goes whole to the class-module
 * conversion. Any other module goes through the translator, which is given the project's names
 * and, when present, the shared procedure table before it converts. The translator's notes and
 * source-line map are taken after its lines.
 */
#include "module/PelmoraModuleConversion.h"

#include "base/PelmoraText.h"
#include "module/PelmoraClassModule.h"
#include "module/PelmoraClassOutline.h"
#include "statements/PelmoraTranslator.h"

namespace {

void checkUtf8(const std::vector<std::string>& lstVBACode) {
  for (size_t i = 0; i < lstVBACode.size(); ++i) {
    if (!::isValidUtf8(lstVBACode[i])) {
      TPelmoraException error("Input is not valid UTF-8 (source line " + std::to_string(i + 1) +
                              ")");
      error.setSourceLine(static_cast<int32_t>(i + 1));
      throw error;
    }
  }
}

}  // namespace

bool isClassModule(const std::vector<std::string>& lstVBACode, const TModuleOptions& options) {
  // A module given as Standard still counts as a class when its text carries the class-only
  // attributes.
  return options.oKind != TModuleKind::Standard || hasClassAttributes(lstVBACode);
}

TPelmoraConversion convertModule(const std::vector<std::string>& lstVBACode,
                                 const TModuleOptions& options, bool keepNotes,
                                 const TProjectNames* project,
                                 const TSharedProcedures& procedures) {
  checkUtf8(lstVBACode);
  if (isClassModule(lstVBACode, options))
    return convertClassModule(lstVBACode, options.sName, keepNotes, options.bExact, project,
                              procedures.pTable);
  TPelmoraTranslator translator(keepNotes, options.bExact);
  translator.useProjectNames(project);
  if (procedures.pTable) translator.useProcedureTable(procedures.pTable, procedures.sModule);
  TPelmoraConversion conversion;
  conversion.lstLines = translator.conversionPelmora(lstVBACode);
  conversion.lstNotes = translator.takeNotes();
  conversion.lstSourceLines = translator.takeSourceLines();
  return conversion;
}
