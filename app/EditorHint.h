// A grey hint in an empty editor ("Type or paste VBA here…"). It is no text
// of the editor's: it is drawn over the empty view and goes with the first
// character.
#pragma once

#include <QLabel>
#include <Qsci/qsciscintilla.h>

class TEditorHint : public QLabel {
 public:
  TEditorHint(QsciScintilla& editor, const char* sName, const QString& sHint);

  // Shown while the editor is empty.
  void follow();

 private:
  QsciScintilla& m_oEditor;
};
