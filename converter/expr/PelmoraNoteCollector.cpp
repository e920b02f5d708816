#include "expr/PelmoraNoteCollector.h"

#include <algorithm>

void TPelmoraNoteCollector::add(TNoteKind kind, std::string_view first, std::string_view second) {
  TPelmoraNote note{0, m_oLine.getSourceLine(), noteIdentifier(kind),
                    noteSentence(kind, first, second)};
  const bool known = std::any_of(m_lstPending.begin(), m_lstPending.end(), [&](const auto& n) {
    return n.sIdentifier == note.sIdentifier && n.sSentence == note.sSentence;
  });
  if (!known) m_lstPending.push_back(std::move(note));
}

void TPelmoraNoteCollector::attachPending(size_t iOutputLine) {
  for (TPelmoraNote& note : m_lstPending) {
    note.iOutputLine = iOutputLine;
    m_lstNotes.push_back(std::move(note));
  }
  m_lstPending.clear();
}
