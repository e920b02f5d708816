// The browser builds of the libraries a project page uses for workbook
// files, compiled into the program when it is built (empty when the npm
// packages were not installed then).
#pragma once

#include <string_view>

// The .xlsx library (global ExcelJS).
std::string_view xlsxLibraryText();
// The formula library (global formulajs).
std::string_view formulaLibraryText();
