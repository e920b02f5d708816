// Where the JavaScript of each input goes.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "CliOptions.h"

// One entry per input, in input order: the file to write, or nothing for
// standard output. With --out-dir the file is DIR/NAME.js for the input
// NAME.ext. Throws TUsageError when two inputs would write the same file or
// a target is one of the inputs.
std::vector<std::optional<std::filesystem::path>> planOutputTargets(const TCliOptions& options);
