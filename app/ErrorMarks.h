// The marks a conversion error leaves in the upper editor: on the line it
// points at, and on the first line of a block left open. Editing a marked
// line takes that line's marks away; clear() takes all.
#pragma once

#include <QObject>
#include <Qsci/qsciscintilla.h>

#include <optional>
#include <vector>

#include "pelmora/PelmoraException.h"

class TErrorMarks : public QObject {
 public:
  explicit TErrorMarks(QsciScintilla& editor);

  // Marks the error's lines that the editor has; returns the (0-based) line
  // the error points at, when it has one.
  std::optional<int> mark(const TPelmoraException& error);
  void clear();

 private:
  void markLine(int iLine, int iSymbol, int iBackground);
  void unmarkEditedLines(int iPosition, int iModification, int iLinesAdded);

  QsciScintilla& m_oEditor;
  std::vector<int> m_lstHandles;
};
