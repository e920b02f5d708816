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

// Drops the header when the lines start with one and returns how many lines
// it had; other lines stay as they are.
int dropDesignerHeader(std::vector<std::string>& lstLines);
