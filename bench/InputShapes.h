// Generated inputs of one shape and a given size, for measuring that time
// and memory stay in proportion to the input: one long line of a single
// kind of token, deep parentheses, many short lines, lines of every kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TInputShape {
  std::string_view name;
  std::string_view description;
};

// Every shape, in the order the benchmark reports them.
const std::vector<TInputShape>& inputShapes();

// The source lines of a shape, about `bytes` long in all. The same shape
// and size always give the same lines. Throws for an unknown shape name.
std::vector<std::string> generateShape(std::string_view name, size_t bytes);
