// Source preparation: the user's lines become the prepared line list the
// conversion works on. No-break spaces in code become blanks, blank lines
// are dropped, continued lines joined, the lines of conditional compilation
// flagged, each one-line If split into a block, and the end marker appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class TCodeView;

// One prepared line and the 1-based line of the source it comes from: the
// first line of a joined continuation, the If line for every part of a split.
struct TPreparedLine {
  std::string_view sText;
  int32_t iSourceLine;
  // A conditional-compilation directive ("#If", "#Else", ...) or a line of a
  // branch after the first: written for manual work, never translated.
  bool bConditional = false;
};

class TPreparedSource {
 public:
  // Builds the prepared lines from the source lines. Unchanged lines are not
  // copied: the source lines must outlive this object.
  void cleanup(const std::vector<std::string>& lstVBA);
  void cleanup(std::vector<std::string>&& lstVBA) = delete;

  size_t size() const { return m_lstLines.size(); }
  std::string_view line(size_t index) const { return m_lstLines.at(index).sText; }
  // The end marker counts as the last source line.
  int32_t sourceLine(size_t index) const { return m_lstLines.at(index).iSourceLine; }
  bool isConditional(size_t index) const { return m_lstLines.at(index).bConditional; }
  std::vector<std::string> lines() const;

  // True when a prepared line is a single-line If to be split into a block
  // ("If a Then b", "If a Then b Else c").
  static bool isOneLineIf(std::string_view iLine);
  // Whether the line matches "(?i).*Then .+ Else .*", found in linear time.
  static bool hasThenElse(std::string_view iLine);

 private:
  void joinContinuedLines();
  void flagConditionalLines();
  void splitOneLineIfs();
  void splitOneLineIf(const TCodeView& line, int32_t sourceLine, std::vector<TPreparedLine>& out);
  // Keeps a line made by the preparation and gives its view.
  std::string_view own(std::string line);

  std::vector<TPreparedLine> m_lstLines;  // text in the source or in m_lstMadeLines
  std::deque<std::string> m_lstMadeLines;
};
