// Places the statements of a translated class module: the lines that stand
// outside the class first, then the class with its fields, a constructor,
// the methods in source order (a property's Let and Set as one setter), the
// names an implemented interface calls, and the statics of a default
// instance. Notes move with their lines, and so does the line map
// (`sourceLines`: the source line of each line, translated, then placed);
// a line made here has the source line of the line before it.
#pragma once

#include <string>
#include <vector>

#include "module/PelmoraClassOutline.h"
#include "pelmora/PelmoraNotes.h"
#include "statements/PelmoraTranslator.h"

std::vector<std::string> layOutClass(const TClassOutline& outline,
                                     const std::vector<std::string>& lines,
                                     const std::vector<TModuleStatement>& statements,
                                     std::vector<TPelmoraNote>& notes,
                                     std::vector<int32_t>& sourceLines);
