// The converter window: VBA in one editor, JavaScript in the other, the
// "Convert" button above them. The VBA is converted a moment after the last
// keystroke, on a worker thread, and at once with Convert or Ctrl+Return.
//
// The window's client area: the button panel "Panel3" with "Button1", then a
// splitter ("Splitter") between "Panel1" holding the VBA editor
// "SynEditVisualBasic" and "Panel2" holding the JavaScript editor
// "SynEditJavaScript", each under a caption that tells its state; side by
// side, VBA left, unless the user chose top and bottom. Menu
// actions, the find bar and the status bar's parts carry object names too,
// so tests and tools can find them.
#pragma once

#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ButtonPanel.h"
#include "ConversionRunner.h"
#include "EditorFiller.h"
#include "EditorHint.h"
#include "ErrorMarks.h"
#include "ErrorReport.h"
#include "FindBar.h"
#include "NoteMarks.h"
#include "ProblemsList.h"
#include "ProjectList.h"
#include "PelmoraVBLexer.h"
#include "SourceFile.h"
#include "WindowSettings.h"
#include "pelmora/Pelmora.h"

class QMenu;

class TConverterWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kProgramName = "Pelmora";
  // The client area of the design; its height is the first start's.
  static constexpr QSize kDesignSize{679, 741};
  // At the first start the JavaScript editor shows this many characters of
  // a line: a statement of some 30 characters, indented and commented out,
  // with the manual marker after it (42); a note's lines (72) with their
  // indent fit too.
  static constexpr int kMarkerLineColumns = 76;
  // How long typing pauses before the VBA is converted.
  static constexpr int kTypingPauseMs = 400;

  // Shows an error: a failed conversion, a file that cannot be opened or
  // saved. The default is a modal error box.
  using TErrorDisplay = std::function<void(const QString& sTitle, const QString& sText)>;

  explicit TConverterWindow(QWidget* parent = nullptr);
  ~TConverterWindow() override;

  void setErrorDisplay(TErrorDisplay display);

  // Reads a module into the VBA editor and converts it, after asking about
  // unsaved changes. A file that cannot be opened is reported and changes
  // nothing.
  bool openFile(const QString& sPath);
  // Opens the folder's modules as a project: they are listed, and the one
  // shown converts knowing the others' public names. False, with a word
  // why, for a folder without modules or with one that cannot be read.
  bool openProject(const QString& sFolder);
  // Writes the VBA to the path (its designer header kept, in the file's
  // encoding and line ends). A failed save is reported.
  bool saveSource(const QString& sPath);
  // Writes the JavaScript. Refused, with a word why, while it is out of date
  // or when the conversion failed; a failed save is reported.
  bool exportJavaScript(const QString& sPath);

  // The JavaScript shown is the conversion of the VBA shown.
  bool isOutputCurrent() const;
  bool isConverting() const {
    return m_oRunner.isBusy() || m_oSourceFiller.isFilling() || m_oOutputFiller.isFilling();
  }
  // A conversion will start once typing pauses.
  bool isWaitingForTyping() const { return m_oTypingPause.isActive(); }

 public slots:
  // Converts the VBA now. Errors leave the JavaScript editor empty, are
  // shown and point at their line.
  void convertNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the JavaScript editor's text stands with respect to the VBA.
  enum class TOutputState { Current, OutOfDate, Failed, EditedByHand };

  // Layout and settings (ConverterWindow.cpp).
  void setUpClientArea();
  void setUpEditors();
  void setUpStatusBar();
  void restoreSettings();
  void setMinimumEditorHeights();
  // The first start's size: the client area as high as designed, each
  // editor wide enough for a marker line, within the screen.
  QSize firstSize();
  // The window's, the editors' and the notes' colours from the palette.
  void followPalette();
  // VBA left and JavaScript right, or VBA above; remembered.
  void setSideBySide(bool bSideBySide);
  void setWrapsLines(bool bWrap);

  // Conversion and its marks (ConverterWindowConversion.cpp).
  void sourceEdited();
  void outputEdited();
  void requestConversion(bool bExplicit);
  void showConversion(const std::shared_ptr<const TConversionResult>& result);
  void finishOutput(const std::shared_ptr<const TConversionResult>& result);
  void showFailure(const TPelmoraException& error, bool bExplicit);
  void markSourceError(const TPelmoraException& error);
  // Marks the lines that need manual work; returns them (0-based).
  std::vector<int> markManualLines(const std::vector<std::string>& lstLines);
  // The problems list's entry chosen: its lines in both editors.
  void showProblem(int iSourceLine, int iOutputLine);
  std::optional<TFileOrigin> fileOrigin();
  void setOutputState(TOutputState state);
  // The lines of the other editor that the editor's cursor line came from
  // or gave, tinted and in view; scrolling one editor scrolls the other to
  // the matching lines.
  void linkFrom(QsciScintilla& editor);
  void scrollLinkedFrom(QsciScintilla& editor);
  QsciScintilla& otherEditor(const QsciScintilla& editor);
  void showStates();

  // Files (ConverterWindowFiles.cpp).
  bool askToSaveChanges();
  bool saveSourceToItsFile();
  bool chooseFileToSaveSource();
  void chooseFileToOpen();
  void chooseFileToExport();
  void loadSource(const TSourceText& source);
  // Reads the module into the VBA editor, after asking about unsaved
  // changes; a file that cannot be opened is reported.
  bool loadModuleFile(const QString& sPath);
  bool showProjectModule(int iModule);
  void leaveProject();
  void chooseProjectToOpen();
  void checkFileOnDisk();
  void fillRecentFilesMenu();
  void noteFileUsed(const QString& sPath);
  std::optional<QString> exportRefusal() const;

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
  // The find bar searches the editor that had the focus when it opened, or
  // the VBA when it replaces.
  void openFindBar(bool bReplace);
  void findInSearchedEditor(bool bForward);
  void findNext(bool bForward);
  void replaceMatchInSource();
  void replaceAllInSource();
  void tintAllMatches();
  void chooseLineToGoTo();
  void copyJavaScript();
  // To the next or previous line of the JavaScript editor with one of the
  // markers.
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
  QLabel m_oSourceCaption;
  TPelmoraVBLexer m_oSourceLexer;
  QsciScintilla m_oSourceEditor;
  QFrame m_oOutputPanel;
  QVBoxLayout m_oOutputLayout;
  QLabel m_oOutputCaption;
  QsciLexerJavaScript m_oOutputLexer;
  QsciScintilla m_oOutputEditor;
  TEditorHint m_oSourceHint;
  TEditorHint m_oOutputHint;
  TErrorMarks m_oErrorMarks;
  TNoteMarks m_oNoteMarks;
  TFindBar m_oFindBar;
  TProblemsList m_oProblems;
  TProjectList m_oProjectList;
  QLabel m_oConversionStatus;
  QProgressBar m_oBusySign;
  QLabel m_oCursorStatus;
  QShortcut m_oConvertShortcut;
  QMenu* m_pRecentMenu = nullptr;  // owned by the menu bar
  QList<QAction*> m_lstNoteActions;  // the View menu's, owned by it
  QActionGroup m_oLayoutGroup{this};  // side by side or top and bottom
  QAction* m_pSideBySide = nullptr;  // the View menu's
  QAction* m_pTopAndBottom = nullptr;
  QAction* m_pWordWrap = nullptr;

  TErrorDisplay m_oErrorDisplay;
  TWindowSettings m_oSettings;
  int m_iZoom = 0;
  QsciScintilla* m_pActiveEditor = &m_oSourceEditor;
  QsciScintilla* m_pSearchedEditor = &m_oSourceEditor;

  TEditorFiller m_oSourceFiller{m_oSourceEditor};
  TEditorFiller m_oOutputFiller{m_oOutputEditor};
  TSourceFile m_oSourceFile;
  TConversionRunner m_oRunner;
  QTimer m_oTypingPause;
  QTimer m_oBusyDelay;
  // Counts the VBA's edits; a conversion is current when it was asked for
  // at the count the VBA still has.
  quint64 m_iSourceVersion = 0;
  quint64 m_iRequestedVersion = 0;
  quint64 m_iExplicitRequest = 0;
  TOutputState m_oOutputState = TOutputState::Current;
  // The newest conversion's line map: for each JavaScript line, the VBA
  // line (1-based) it came from.
  std::vector<int32_t> m_lstSourceLines;
  bool m_bLinking = false;
  bool m_bAskingAboutDisk = false;
  bool m_bFollowingPalette = false;
  // What the open file is (a class module for .cls); its text converts so.
  TModuleOptions m_oModule;
  // The open project's module files, and the project the module shown
  // converts in; none while a single file is open.
  QStringList m_lstProjectFiles;
  std::shared_ptr<const TProjectContext> m_pProject;
};
