// Fills an editor with a long text a slice at a time, one slice per turn of
// the event loop, so that the window keeps answering while megabytes go in.
// The editor is read-only meanwhile; its undo history starts after the fill.
#pragma once

#include <QObject>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <string>

class TEditorFiller : public QObject {
 public:
  explicit TEditorFiller(QsciScintilla& editor);

  // Replaces the editor's text with the UTF-8 text and calls done once all
  // of it is in. A fill still going is dropped.
  void fill(std::string sText, std::function<void()> done);
  // True from fill() until just before done is called: the editor's changes
  // meanwhile are the filler's.
  bool isFilling() const { return m_bFilling; }

 private:
  void appendSlice();

  QsciScintilla& m_oEditor;
  QTimer m_oTimer;
  std::string m_sText;
  size_t m_iDone = 0;
  bool m_bWasReadOnly = false;
  bool m_bFilling = false;
  std::function<void()> m_oDone;
};
