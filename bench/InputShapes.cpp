#include "InputShapes.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// One line: `head`, then `unit` repeated (the last one cut) to the size, then
// `tail`. Built in place, so that making the input costs no more memory
// than holding it.
std::vector<std::string> oneLine(std::string_view head, std::string_view unit,
                                 std::string_view tail, size_t bytes) {
  std::string line;
  line.reserve(head.size() + bytes + tail.size());
  line += head;
  while (line.size() - head.size() + unit.size() <= bytes) line += unit;
  line += unit.substr(0, bytes - (line.size() - head.size()));
  line += tail;
  return {std::move(line)};
}

// Whole lines of `unit` (which ends in a line break) up to the size.
std::vector<std::string> manyLines(std::string_view unit, size_t bytes) {
  std::vector<std::string> lines;
  size_t total = 0;
  size_t start = 0;
  while (total < bytes) {
    const size_t end = unit.find('\n', start);
    lines.emplace_back(unit.substr(start, end - start));
    total += end - start + 1;
    start = end + 1 == unit.size() ? 0 : end + 1;
  }
  return lines;
}

std::vector<std::string> nestedParentheses(size_t bytes) {
  const size_t depth = bytes / 2;
  std::string line;
  line.reserve(depth * 2 + 5);
  line += "x = ";
  line.append(depth, '(');
  line += '1';
  line.append(depth, ')');
  return {std::move(line)};
}

struct TShapeMaker {
  TInputShape shape;
  std::function<std::vector<std::string>(size_t)> make;
};

const std::vector<TShapeMaker>& makers() {
  static const std::vector<TShapeMaker> kMakers = {
      {{"identifier", "x = abab...: one long name"},
       [](size_t n) { return oneLine("x = ", "ab", "", n); }},
      {{"literal", "x = \"abab...\": one long string literal"},
       [](size_t n) { return oneLine("x = \"", "ab", "\"", n); }},
      {{"comment", "x = 1 ' ab ab ...: one long comment"},
       [](size_t n) { return oneLine("x = 1 ' ", "ab ", "", n); }},
      {{"number", "x = 1234...: one long number"},
       [](size_t n) { return oneLine("x = ", "1234567890", "", n); }},
      {{"hex", "x = &HABC...: one long hexadecimal literal"},
       [](size_t n) { return oneLine("x = &H", "0123456789ABCDEF", "", n); }},
      {{"expression", "x = a + b * c - ...: one long expression"},
       [](size_t n) { return oneLine("x = ", "a + b * c - d / ", "e", n); }},
      {{"parentheses", "x = ((...(1)...)): deeply nested parentheses"},
       [](size_t n) { return nestedParentheses(n); }},
      {{"keywords", "If a Then Then ...: one long line of keywords"},
       [](size_t n) { return oneLine("If a ", "Then Else To Step As ", "", n); }},
      {{"word-operators", "x = a Mod Or And ...: one long line of word operators"},
       [](size_t n) { return oneLine("x = a ", "Mod Or And Xor Like ", "b", n); }},
      {{"thrown-away", "Set Let Private ... x = 1: one long run of words dropped"},
       [](size_t n) { return oneLine("", "Set Let Private Public Static ", "x = 1", n); }},
      {{"file-statement", "x = Open Open ...: a file statement that never ends"},
       [](size_t n) { return oneLine("x = ", "Open ", "", n); }},
      {{"symbols", "x = #1/2/2000# , : ! ...: dates, operators and other characters"},
       [](size_t n) { return oneLine("x = ", "#1/2/2000# <> >= , : ! ; & ", "1", n); }},
      {{"short-lines", "x = 1 on each of many lines"},
       [](size_t n) { return manyLines("x = 1\n", n); }},
      {{"every-kind", "many lines that hold every kind of token"},
       [](size_t n) {
         return manyLines(
             "If a Mod b <> &HFF Then y = #1/2/2000# + \"s\" & 1.5E3# Else z = Not q ' c\n"
             "Set r = ws!Name: Exit Sub\n"
             "Open f For Input As #1\n"
             "End If\n",
             n);
       }},
  };
  return kMakers;
}

}  // namespace

const std::vector<TInputShape>& inputShapes() {
  static const std::vector<TInputShape> kShapes = [] {
    std::vector<TInputShape> shapes;
    for (const TShapeMaker& m : makers()) shapes.push_back(m.shape);
    return shapes;
  }();
  return kShapes;
}

std::vector<std::string> generateShape(std::string_view name, size_t bytes) {
  for (const TShapeMaker& m : makers())
    if (m.shape.name == name) return m.make(bytes);
  throw std::invalid_argument("unknown input shape: " + std::string(name));
}
