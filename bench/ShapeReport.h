// Time and peak memory of converting huge inputs of every shape. Each
// conversion runs in a child process of its own, so that its peak resident
// memory is its own.
#pragma once

#include <string>
#include <vector>

// Prints a table row per shape and size (sizes in MB; 2 and 20 when none is
// given). Returns 0, or 1 when a conversion ended other than with output or
// the converter's own error.
int reportShapes(const std::vector<std::string>& sizesInMB);

// Converts one shape once in this process and prints the outcome.
int convertShapeOnce(const char* shape, size_t bytes);
