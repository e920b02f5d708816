// Source preparation: the user's lines become the prepared line list the
// conversion works on. Blank lines are dropped, continued lines joined, each
// one-line If split into a block, and the end marker appended.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class TPreparedSource {
 public:
  // Builds the prepared lines from the source lines. Unchanged lines are not
  // copied: the source lines must outlive this object.
  void cleanup(const std::vector<std::string>& lstVBA);
  void cleanup(std::vector<std::string>&& lstVBA) = delete;

  size_t size() const { return m_lstLines.size(); }
  std::string_view line(size_t index) const { return m_lstLines.at(index); }
  std::vector<std::string> lines() const;

  // True when a prepared line is a single-line If to be split into a block
  // ("If a Then b", "If a Then b Else c").
  static bool isOneLineIf(std::string_view iLine);

 private:
  void joinContinuedLines();
  void splitOneLineIfs();
  void splitOneLineIf(std::string_view line, std::vector<std::string_view>& out);
  // Keeps a line made by the preparation and gives its view.
  std::string_view own(std::string line);

  std::vector<std::string_view> m_lstLines;  // into the source or m_lstMadeLines
  std::deque<std::string> m_lstMadeLines;
};
