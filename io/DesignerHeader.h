// The designer header that the VBA editor writes at the top of an exported
// class or form module: a VERSION line, then BEGIN ... END blocks with the
// designer's properties, up to the first "Attribute VB_Name" line. It is not
// VBA code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

// True for the files that may carry the header: .cls and .frm, in any case.
bool mayHaveDesignerHeader(const std::filesystem::path& file);

// Takes the header off the lines when they start with one and returns its
// lines; other lines stay as they are.
std::vector<std::string> takeDesignerHeader(std::vector<std::string>& lstLines);

// What the file is as its name tells: .cls a class module, .frm a form
// module, any other a standard module; named by the file's base name.
TModuleOptions moduleOfFile(const std::filesystem::path& file);

// For text given without a file name (standard input, a paste): a header
// whose VERSION line says CLASS is dropped, and the text is a class module
// then. Returns how many lines the header had.
int dropClassHeader(std::vector<std::string>& lstLines, TModuleOptions& module);
