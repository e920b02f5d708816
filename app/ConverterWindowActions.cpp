// The window's menus and what their actions do.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>

#include "ConverterWindow.h"
#include "EditorSetup.h"

namespace {

QAction* addMenuAction(QMenu& menu, const char* sName, const QString& sText,
                       const QList<QKeySequence>& lstKeys = {}) {
  QAction* action = menu.addAction(sText);
  action->setObjectName(QLatin1String(sName));
  action->setShortcuts(lstKeys);
  return action;
}

}  // namespace

void TForm1::setUpMenus() {
  setUpFileMenu();
  setUpEditMenu();
  setUpViewMenu();
  setUpConvertMenu();
  setUpHelpMenu();
  // The editors bind some of these keys (Ctrl+Plus, Ctrl+Minus) to commands
  // of their own that act on one editor; freed, they reach the window.
  QList<QKeySequence> keys = m_oConvertShortcut.keys();
  for (const QAction* action : findChildren<QAction*>()) keys += action->shortcuts();
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) releaseKeys(*editor, keys);
}

void TForm1::setUpFileMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&File"));
  menu.setObjectName(QStringLiteral("FileMenu"));
  connect(addMenuAction(menu, "FileOpen", QStringLiteral("&Open\u2026"), {QKeySequence::Open}),
          &QAction::triggered, this, &TForm1::chooseFileToOpen);
  m_pRecentMenu = menu.addMenu(QStringLiteral("Open &Recent"));
  m_pRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  fillRecentFilesMenu();
  menu.addSeparator();
  connect(addMenuAction(menu, "FileSave", QStringLiteral("&Save JavaScript As\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::Key_S)}),
          &QAction::triggered, this, &TForm1::chooseFileToSave);
  menu.addSeparator();
  connect(addMenuAction(menu, "FileQuit", QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
          &QAction::triggered, this, &QWidget::close);
}

void TForm1::setUpEditMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Edit"));
  menu.setObjectName(QStringLiteral("EditMenu"));
  connect(addMenuAction(menu, "EditFind", QStringLiteral("&Find\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_F)}),
          &QAction::triggered, &m_oFindBar, &TFindBar::open);
  connect(addMenuAction(menu, "EditFindNext", QStringLiteral("Find &Next"), {QKeySequence(Qt::Key_F3)}),
          &QAction::triggered, this, [this] { findNext(true); });
  connect(addMenuAction(menu, "EditFindPrevious", QStringLiteral("Find Pre&vious"),
                        {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
          &QAction::triggered, this, [this] { findNext(false); });
  connect(addMenuAction(menu, "EditGoToLine", QStringLiteral("&Go to Line\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::Key_G)}),
          &QAction::triggered, this, &TForm1::chooseLineToGoTo);
  menu.addSeparator();
  connect(addMenuAction(menu, "EditCopyJavaScript", QStringLiteral("&Copy JavaScript")),
          &QAction::triggered, this, &TForm1::copyJavaScript);

  connect(&m_oFindBar, &TFindBar::findRequested, this, &TForm1::findInActiveEditor);
  connect(&m_oFindBar, &TFindBar::closed, this, [this] { activeEditor().setFocus(); });
}

void TForm1::setUpViewMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&View"));
  menu.setObjectName(QStringLiteral("ViewMenu"));
  // Ctrl+= too: on many keyboards "+" needs Shift, and "=" shares its key.
  connect(addMenuAction(menu, "ViewZoomIn", QStringLiteral("Zoom &In"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
          &QAction::triggered, this, [this] { setZoom(m_iZoom + 1); });
  connect(addMenuAction(menu, "ViewZoomOut", QStringLiteral("Zoom &Out"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
          &QAction::triggered, this, [this] { setZoom(m_iZoom - 1); });
  connect(addMenuAction(menu, "ViewZoomReset", QStringLiteral("&Reset Zoom"),
                        {QKeySequence(Qt::CTRL | Qt::Key_0)}),
          &QAction::triggered, this, [this] { setZoom(0); });
  menu.addSeparator();
  constexpr unsigned kManual = 1u << kManualSymbol;
  connect(addMenuAction(menu, "ViewNextManual", QStringLiteral("&Next Line Needing Manual Work"),
                        {QKeySequence(Qt::Key_F8)}),
          &QAction::triggered, this, [this] { goToMarkedLine(kManual, true); });
  connect(addMenuAction(menu, "ViewPreviousManual", QStringLiteral("&Previous Line Needing Manual Work"),
                        {QKeySequence(Qt::SHIFT | Qt::Key_F8)}),
          &QAction::triggered, this, [this] { goToMarkedLine(kManual, false); });
  menu.addSeparator();
  // Notes have keys of their own: F8 stays with the lines that must change.
  QAction* show = addMenuAction(menu, "ViewShowNotes", QStringLiteral("Show No&tes"));
  show->setCheckable(true);
  show->setChecked(true);
  connect(show, &QAction::toggled, this, &TForm1::showNotes);
  constexpr unsigned kNote = 1u << kNoteSymbol;
  QAction* next = addMenuAction(menu, "ViewNextNote", QStringLiteral("Ne&xt Note"), {QKeySequence(Qt::Key_F7)});
  connect(next, &QAction::triggered, this, [this] { goToMarkedLine(kNote, true); });
  QAction* previous = addMenuAction(menu, "ViewPreviousNote", QStringLiteral("Previous Not&e"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_F7)});
  connect(previous, &QAction::triggered, this, [this] { goToMarkedLine(kNote, false); });
  m_lstNoteActions = {show, next, previous};
}

// Hidden notes are neither shown nor stopped at; the choice is remembered.
void TForm1::showNotes(bool bShow) {
  m_oNoteMarks.setVisible(bShow);
  m_lstNoteActions[0]->setChecked(bShow);
  m_lstNoteActions[1]->setEnabled(bShow);
  m_lstNoteActions[2]->setEnabled(bShow);
  m_oSettings.setShowsNotes(bShow);
}

// Exact VBA Meaning: the next conversions keep VBA's meaning; remembered.
void TForm1::setUpConvertMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Convert"));
  menu.setObjectName(QStringLiteral("ConvertMenu"));
  QAction* exact = addMenuAction(menu, "ConvertExact", QStringLiteral("&Exact VBA Meaning"));
  exact->setCheckable(true);
  exact->setChecked(m_oSettings.convertsExactly());
  connect(exact, &QAction::toggled, this,
          [this](bool bExact) { m_oSettings.setConvertsExactly(bExact); });
}

void TForm1::setUpHelpMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Help"));
  menu.setObjectName(QStringLiteral("HelpMenu"));
  connect(addMenuAction(menu, "HelpAbout", QStringLiteral("&About Pelmora")), &QAction::triggered,
          this, &TForm1::showAbout);
}

void TForm1::chooseFileToOpen() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open VBA Module"), m_oSettings.lastFolder(),
      QStringLiteral("VBA modules (*.bas *.cls *.frm *.txt);;All files (*)"));
  if (!path.isEmpty()) openFile(path);
}

void TForm1::chooseFileToSave() {
  const QString name = m_sFile.isEmpty() ? QStringLiteral("Module.js")
                                         : QFileInfo(m_sFile).completeBaseName() + QStringLiteral(".js");
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Save JavaScript As"), QDir(m_oSettings.lastFolder()).filePath(name),
      QStringLiteral("JavaScript (*.js);;All files (*)"));
  if (!path.isEmpty()) saveJavaScript(path);
}

void TForm1::noteFileUsed(const QString& sPath) {
  m_oSettings.addRecentFile(sPath);
  m_oSettings.setLastFolder(QFileInfo(sPath).absolutePath());
  fillRecentFilesMenu();
}

void TForm1::fillRecentFilesMenu() {
  m_pRecentMenu->clear();
  const QStringList files = m_oSettings.recentFiles();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString& path = files[i];
    QAction* action =
        m_pRecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setStatusTip(path);
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] {
      // A file that is gone or unreadable leaves the list.
      if (!openFile(path)) {
        m_oSettings.removeRecentFile(path);
        fillRecentFilesMenu();
      }
    });
  }
  m_pRecentMenu->setEnabled(!files.isEmpty());
}

void TForm1::findInActiveEditor(const QString& sText, bool bForward) {
  if (sText.isEmpty()) return;
  QsciScintilla& editor = activeEditor();
  int line = -1;
  int index = -1;
  if (!bForward && editor.hasSelectedText()) {
    // Backwards from the start of the match shown, not from its end.
    int lineTo = 0;
    int indexTo = 0;
    editor.getSelection(&line, &index, &lineTo, &indexTo);
  }
  const bool found = editor.findFirst(sText, false, false, false, true, bForward, line, index);
  m_oFindBar.setFound(found);
  if (!found) QApplication::beep();
}

void TForm1::findNext(bool bForward) {
  if (m_oFindBar.text().isEmpty()) {
    m_oFindBar.open();
    return;
  }
  findInActiveEditor(m_oFindBar.text(), bForward);
}

void TForm1::chooseLineToGoTo() {
  QsciScintilla& editor = activeEditor();
  int line = 0;
  int index = 0;
  editor.getCursorPosition(&line, &index);
  bool chosen = false;
  const int target = QInputDialog::getInt(this, QStringLiteral("Go to Line"),
                                          QStringLiteral("Line (1 to %1):").arg(editor.lines()),
                                          line + 1, 1, editor.lines(), 1, &chosen);
  if (!chosen) return;
  showLine(editor, target - 1);
  editor.setFocus();
}

void TForm1::copyJavaScript() { QGuiApplication::clipboard()->setText(m_oOutputEditor.text()); }

void TForm1::goToMarkedLine(unsigned iMarkerMask, bool bForward) {
  QsciScintilla& editor = m_oOutputEditor;
  int line = 0;
  int index = 0;
  editor.getCursorPosition(&line, &index);
  const auto mask = static_cast<int>(iMarkerMask);
  int target = bForward ? editor.markerFindNext(line + 1, mask) : editor.markerFindPrevious(line - 1, mask);
  // Past the last mark, the search starts over at the other end.
  if (target < 0)
    target = bForward ? editor.markerFindNext(0, mask) : editor.markerFindPrevious(editor.lines() - 1, mask);
  if (target < 0) {
    QApplication::beep();
    return;
  }
  showLine(editor, target);
  editor.setFocus();
}

void TForm1::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Pelmora"),
                     QStringLiteral("<p><b>Pelmora Converter " PELMORA_VERSION "</b></p>"
                                    "<p>Pelmora - Converter: VBA source code into JavaScript.</p>"));
}
