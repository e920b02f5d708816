// Where the JavaScript of each input goes, checked before anything is
// written: no two inputs may write one file, and no output (the report
// included) may overwrite an input. The checks look up normalised paths and
// file identities in hash tables, so a plan for many files stays fast.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "CliOptions.h"
#include "InputFiles.h"

// One entry per input, in input order: the file to write, or nothing for
// standard output and for inputs that cannot be read. With --out-dir the
// file is DIR/PATH.js for the input's mirror path PATH.ext. Throws
// TUsageError when two inputs would write the same file or an output is one
// of the inputs.
std::vector<std::optional<std::filesystem::path>> planOutputTargets(
    const std::vector<TInput>& lstInputs, const TCliOptions& options);
