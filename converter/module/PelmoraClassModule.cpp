#include "module/PelmoraClassModule.h"

#include "module/PelmoraClassLayout.h"
#include "module/PelmoraClassOutline.h"
#include "source/PrepareSource.h"
#include "statements/PelmoraTranslator.h"

namespace {

// The name VBA gives a new class module.
constexpr const char* kDefaultClassName = "Class1";

}  // namespace

TPelmoraConversion convertClassModule(const std::vector<std::string>& lstVBACode,
                                      const std::string& fallbackName, bool keepNotes,
                                      bool exact, const TProjectNames* project,
                                      const TProcedureTable* procedures) {
  TPreparedSource source;
  source.cleanup(lstVBACode);
  TClassOutline outline = outlineClass(source, exact);
  if (outline.sName.empty())
    outline.sName = fallbackName.empty() ? kDefaultClassName : fallbackName;
  outline.oNames.setClassName(outline.sName);

  std::vector<TModuleStatement> statements;
  TPelmoraTranslator translator(keepNotes, exact, outline.oNames, statements);
  translator.useProjectNames(project);
  if (procedures) translator.useProcedureTable(procedures, outline.sName);
  TPelmoraConversion conversion;
  const std::vector<std::string> lines = translator.conversionPelmora(lstVBACode);
  conversion.lstNotes = translator.takeNotes();
  conversion.lstSourceLines = translator.takeSourceLines();
  conversion.lstLines =
      layOutClass(outline, lines, statements, conversion.lstNotes, conversion.lstSourceLines);
  return conversion;
}
