// Generates VBA modules of everyday macro code for the benchmark: procedures
// and functions with declarations, expressions, loops, Select Case, With
// blocks, error handling, comments and strings, in realistic proportions.
#pragma once

#include <string>
#include <vector>

// At least `lineCount` source lines, cut at a procedure boundary. The same
// count always gives the same module.
std::vector<std::string> generateModule(size_t lineCount);
