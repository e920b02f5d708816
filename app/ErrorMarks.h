// The marks a conversion error leaves in the VBA editor, on the line to
// correct: the first line of a block left open, else the line the error
// points at (the end of the text is not where an End If is missing).
// Editing the marked line takes its marks away; clear() takes all.
#pragma once

#include <QObject>
#include <Qsci/qsciscintilla.h>

#include <optional>
#include <vector>

#include "pelmora/PelmoraException.h"

class TErrorMarks : public QObject {
 public:
  explicit TErrorMarks(QsciScintilla& editor);

  // The line to correct (1-based); 0 when the error names none.
  static int lineToCorrect(const TPelmoraException& error);
  // Marks the line to correct when the editor has it; returns it (0-based).
  std::optional<int> mark(const TPelmoraException& error);
  void clear();

 private:
  void markLine(int iLine, int iSymbol, int iBackground);
  void unmarkEditedLines(int iPosition, int iModification, int iLinesAdded);

  QsciScintilla& m_oEditor;
  std::vector<int> m_lstHandles;
};
