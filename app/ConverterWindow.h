// The converter window: VBA in the upper editor, "Convert", JavaScript in the
// lower editor. TForm1 and Button1Click keep the design's names.
//
// The design's window is the client area below the menu bar and above the
// status bar: the button panel "Panel3" with "Button1", then a splitter
// ("Splitter") between "Panel1" holding the upper editor
// "SynEditVisualBasic" and "Panel2" holding the lower editor
// "SynEditJavaScript". Menu actions, the find bar and the status bar's
// labels carry object names too, so tests and tools can find them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ButtonPanel.h"
#include "ErrorMarks.h"
#include "ErrorReport.h"
#include "FindBar.h"
#include "NoteMarks.h"
#include "PelmoraVBLexer.h"
#include "WindowSettings.h"

class QMenu;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kProgramName = "Pelmora";
  // The design's client area at the first start.
  static constexpr QSize kDesignSize{679, 741};

  // Shows an error: a failed conversion, a file that cannot be opened or
  // saved. The default is a modal error box.
  using TErrorDisplay = std::function<void(const QString& sTitle, const QString& sText)>;

  explicit TForm1(QWidget* parent = nullptr);

  void setErrorDisplay(TErrorDisplay display);

  // Reads a module into the upper editor and converts it. A file that cannot
  // be opened is reported and changes nothing.
  bool openFile(const QString& sPath);
  // Writes the lower editor's text. A failed save is reported.
  bool saveJavaScript(const QString& sPath);

 public slots:
  // Converts the upper editor's lines into the lower editor. Errors leave the
  // lower editor empty, are shown and point at their line; none escapes.
  void Button1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout and settings (ConverterWindow.cpp).
  void setUpClientArea();
  void setUpEditors();
  void setUpStatusBar();
  void restoreSettings();
  void setMinimumEditorHeights();

  // Conversion and its marks.
  void reportConversionError(const TPelmoraException& error);
  void markSourceError(const TPelmoraException& error);
  qsizetype markManualLines(const std::vector<std::string>& lstLines);
  std::optional<TFileOrigin> fileOrigin();

  // Editors, zoom and the cursor in the status bar.
  void setZoom(int iZoom);
  void followZoomOf(QsciScintilla& editor);
  void showCursorPosition();
  QsciScintilla& activeEditor();

  // Menus and their actions (ConverterWindowActions.cpp).
  void setUpMenus();
  void setUpFileMenu();
  void setUpEditMenu();
  void setUpViewMenu();
  void setUpConvertMenu();
  void setUpHelpMenu();
  void chooseFileToOpen();
  void chooseFileToSave();
  void fillRecentFilesMenu();
  void noteFileUsed(const QString& sPath);
  void findInActiveEditor(const QString& sText, bool bForward);
  void findNext(bool bForward);
  void chooseLineToGoTo();
  void copyJavaScript();
  // To the next or previous line of the lower editor with one of the markers.
  void goToMarkedLine(unsigned iMarkerMask, bool bForward);
  void showNotes(bool bShow);
  void showAbout();
  bool takeDrop(QDropEvent* event);
  void showError(const QString& sText);

  // Declared parents first: members are destroyed in reverse order, so every
  // child goes before its parent.
  QWidget m_oClientArea;
  QVBoxLayout m_oClientLayout;
  TButtonPanel m_oButtonPanel;
  QSplitter m_oSplitter;
  QFrame m_oSourcePanel;
  QVBoxLayout m_oSourceLayout;
  TPelmoraVBLexer m_oSourceLexer;
  QsciScintilla m_oSourceEditor;
  QFrame m_oOutputPanel;
  QVBoxLayout m_oOutputLayout;
  QsciLexerJavaScript m_oOutputLexer;
  QsciScintilla m_oOutputEditor;
  TErrorMarks m_oErrorMarks;
  TNoteMarks m_oNoteMarks;
  TFindBar m_oFindBar;
  QLabel m_oConversionStatus;
  QLabel m_oCursorStatus;
  QShortcut m_oConvertShortcut;
  QMenu* m_pRecentMenu = nullptr;  // owned by the menu bar
  QList<QAction*> m_lstNoteActions;  // the View menu's, owned by it

  TErrorDisplay m_oErrorDisplay;
  TWindowSettings m_oSettings;
  int m_iZoom = 0;
  QsciScintilla* m_pActiveEditor = &m_oSourceEditor;
  // The file in the upper editor, if it came from one.
  QString m_sFile;
  int m_iHeaderLines = 0;
};
