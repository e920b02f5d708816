// The designer header that the VBA editor writes at the top of an exported
// class or form module: a VERSION line, then BEGIN ... END blocks with the
// designer's properties, up to the first "Attribute VB_Name" line. It is not
// VBA code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// True for the files that may carry the header: .cls and .frm, in any case.
bool mayHaveDesignerHeader(const std::filesystem::path& file);

// Takes the header off the lines when they start with one and returns its
// lines; other lines stay as they are.
std::vector<std::string> takeDesignerHeader(std::vector<std::string>& lstLines);
