// The notes of a conversion in the lower editor: a symbol in the margin of
// each noted line and its sentences under it, broken into lines of at most
// kWidth characters. Hidden, both leave the view; the lines keep them for
// when they are shown again.
#pragma once

#include <QPalette>
#include <Qsci/qsciscintilla.h>
#include <Qsci/qscistyle.h>

#include <vector>

#include "pelmora/PelmoraNotes.h"

class TNoteMarks {
 public:
  static constexpr qsizetype kWidth = 72;

  explicit TNoteMarks(QsciScintilla& editor);

  // Marks the notes' output lines; the marks of an earlier conversion go.
  void show(const std::vector<TPelmoraNote>& lstNotes);
  void clear();

  // The notes' colours from the palette.
  void followPalette(const QPalette& palette);

  bool isVisible() const { return m_bVisible; }
  void setVisible(bool bVisible);

 private:
  QsciScintilla& m_oEditor;
  QsciStyle m_oStyle;
  bool m_bVisible = true;
};
