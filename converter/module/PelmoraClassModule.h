// A class module converted: its outline read first, its statements
// translated with the class's names, then laid out as one class.
#pragma once

#include <string>
#include <vector>

#include "pelmora/PelmoraNotes.h"

class TProcedureTable;
class TProjectNames;

// `fallbackName` names the class when no Attribute VB_Name does; `exact`
// keeps VBA's meaning as a standard module's exact conversion does;
// `project`, when given, holds the public names of the other modules;
// `procedures`, in exact mode, the standard modules' procedures its calls reach.
TPelmoraConversion convertClassModule(const std::vector<std::string>& lstVBACode,
                                      const std::string& fallbackName, bool keepNotes,
                                      bool exact, const TProjectNames* project = nullptr,
                                      const TProcedureTable* procedures = nullptr);
