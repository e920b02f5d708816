// Collects a conversion's notes. A note is given while its statement is
// read, with the source line being read, and waits for the next output
// line written: expressions are read before the line that holds them is
// written, also where a header is written after the cursor has moved on.
#pragma once

#include <string_view>
#include <vector>

#include "expr/PelmoraNoteCatalogue.h"
#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraNotes.h"

class TPelmoraNoteCollector {
 public:
  // Notes take their source line from `line`, the cursor's line.
  explicit TPelmoraNoteCollector(const TPelmoraLine& line) : m_oLine(line) {}

  // A note for the next output line; the same note twice for one line is
  // kept once.
  void add(TNoteKind kind, std::string_view first = {}, std::string_view second = {});
  // Forgets the waiting notes: what they were about is written for manual
  // work, or not written at all.
  void discardPending() { m_lstPending.clear(); }
  // The waiting notes belong to the output line with this index.
  void attachPending(size_t iOutputLine);

  std::vector<TPelmoraNote> takeNotes() { return std::move(m_lstNotes); }

 private:
  const TPelmoraLine& m_oLine;
  std::vector<TPelmoraNote> m_lstPending;  // their output line not known yet
  std::vector<TPelmoraNote> m_lstNotes;
};
