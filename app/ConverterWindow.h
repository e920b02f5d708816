// The converter window: VBA in the upper editor, "Convert", JavaScript in the
// lower editor. TForm1 and Button1Click keep the design's names.
//
// The child widgets carry the object names of the design ("Panel3",
// "Button1", "Panel1", "SynEditVisualBasic", "Panel2", "SynEditJavaScript"),
// so tests and tools can find them.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <string>
#include <vector>

#include "PelmoraVBLexer.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kProgramName = "Pelmora";

  // Shows a conversion error; the default is a modal error box.
  using TErrorDisplay = std::function<void(const QString& sTitle, const QString& sText)>;

  explicit TForm1(QWidget* parent = nullptr);

  void setErrorDisplay(TErrorDisplay display);

  // The text an error is shown with: its message, plus a full stop when the
  // last character has a code greater than that of ".".
  static QString errorText(const std::string& sMessage);

 public slots:
  // Converts the upper editor's lines into the lower editor. Errors leave the
  // lower editor empty and are shown; none escapes.
  void Button1Click();

 private:
  void setUpEditor(QsciScintilla& editor, QsciLexer& lexer, const char* sName,
                   const QString& sText);
  void setUpMarkers();
  void markManualLines(const std::vector<std::string>& lstLines);
  void showError(const std::string& sMessage);

  // Declared parents first: members are destroyed in reverse order, so every
  // child goes before its parent.
  QVBoxLayout m_oWindowLayout;
  QFrame m_oButtonPanel;
  QPushButton m_oConvertButton;
  QFrame m_oSourcePanel;
  QVBoxLayout m_oSourceLayout;
  TPelmoraVBLexer m_oSourceLexer;
  QsciScintilla m_oSourceEditor;
  QFrame m_oOutputPanel;
  QVBoxLayout m_oOutputLayout;
  QsciLexerJavaScript m_oOutputLexer;
  QsciScintilla m_oOutputEditor;
  QShortcut m_oConvertShortcut;
  TErrorDisplay m_oErrorDisplay;
};
