// The window's menus and what their actions do.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "ConverterWindow.h"
#include "EditorSetup.h"

namespace {

// Adds an action with this text to the end of the menu and sets its shortcuts; an empty key list
// leaves it with none. The object name lets code find the action by name with findChild.
QAction* addMenuAction(QMenu& menu, const char* sName, const QString& sText,
                       const QList<QKeySequence>& lstKeys = {}) {
  QAction* action = menu.addAction(sText);
  action->setObjectName(QLatin1String(sName));
  action->setShortcuts(lstKeys);
  return action;
}

}  // namespace

// The five menus are added to the menu bar in this order, so they appear left to right as File,
// Edit, View, Convert, Help.
void TConverterWindow::setUpMenus() {
  setUpFileMenu();
  setUpEditMenu();
  setUpViewMenu();
  setUpConvertMenu();
  setUpHelpMenu();
  // The editors bind some of these keys (Ctrl+Plus, Ctrl+Minus) to commands
  // of their own that act on one editor; freed, they reach the window.
  QList<QKeySequence> keys = m_oConvertShortcut.keys();
  // findChildren searches at any depth, so it also finds actions owned by the menus. This must run
  // after every menu is built: a key that belongs to an action added later is not released from
  // the editors.
  for (const QAction* action : findChildren<QAction*>()) keys += action->shortcuts();
  // Both editors release the same list, so a window shortcut works whichever editor has the focus.
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) releaseKeys(*editor, keys);
}

// File menu: open, open project, recent files, save, save as, export, quit, grouped by separators.
void TConverterWindow::setUpFileMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&File"));
  menu.setObjectName(QStringLiteral("FileMenu"));
  connect(addMenuAction(menu, "FileOpen", QStringLiteral("&Open\u2026"), {QKeySequence::Open}),
          &QAction::triggered, this, &TConverterWindow::chooseFileToOpen);
  connect(addMenuAction(menu, "FileOpenProject", QStringLiteral("Open &Project\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}),
          &QAction::triggered, this, &TConverterWindow::chooseProjectToOpen);
  // The recent-files submenu is kept in a member because fillRecentFilesMenu rebuilds it whenever
  // the list changes. It must be assigned before the next line, since fillRecentFilesMenu
  // dereferences it.
  m_pRecentMenu = menu.addMenu(QStringLiteral("Open &Recent"));
  m_pRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  fillRecentFilesMenu();
  menu.addSeparator();
  // With no file behind the VBA yet, saveSourceToItsFile falls back to the Save As dialog.
  connect(addMenuAction(menu, "FileSave", QStringLiteral("&Save VBA"), {QKeySequence(Qt::CTRL | Qt::Key_S)}),
          &QAction::triggered, this, &TConverterWindow::saveSourceToItsFile);
  connect(addMenuAction(menu, "FileSaveAs", QStringLiteral("Save VBA &As\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
          &QAction::triggered, this, &TConverterWindow::chooseFileToSaveSource);
  // Export goes through exportRefusal first, so it is refused while the conversion failed or is
  // out of date.
  connect(addMenuAction(menu, "FileExport", QStringLiteral("&Export JavaScript\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::Key_E)}),
          &QAction::triggered, this, &TConverterWindow::chooseFileToExport);
  menu.addSeparator();
  // QWidget::close sends a close event, so Quit goes through the same close handling as the
  // window's own close button.
  connect(addMenuAction(menu, "FileQuit", QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
          &QAction::triggered, this, &QWidget::close);
}

// Each lambda calls activeEditor() when the action fires, not when the menu is built, so one
// action serves whichever editor is active.
void TConverterWindow::setUpEditMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Edit"));
  menu.setObjectName(QStringLiteral("EditMenu"));
  // On the editor that has (or last had) the focus.
  connect(addMenuAction(menu, "EditUndo", QStringLiteral("&Undo"), {QKeySequence::Undo}), &QAction::triggered,
          this, [this] { activeEditor().undo(); });
  connect(addMenuAction(menu, "EditRedo", QStringLiteral("&Redo"), {QKeySequence::Redo}), &QAction::triggered,
          this, [this] { activeEditor().redo(); });
  menu.addSeparator();
  connect(addMenuAction(menu, "EditCut", QStringLiteral("Cu&t"), {QKeySequence::Cut}), &QAction::triggered,
          this, [this] { activeEditor().cut(); });
  connect(addMenuAction(menu, "EditCopy", QStringLiteral("C&opy"), {QKeySequence::Copy}), &QAction::triggered,
          this, [this] { activeEditor().copy(); });
  connect(addMenuAction(menu, "EditPaste", QStringLiteral("&Paste"), {QKeySequence::Paste}), &QAction::triggered,
          this, [this] { activeEditor().paste(); });
  connect(addMenuAction(menu, "EditSelectAll", QStringLiteral("Select &All"), {QKeySequence::SelectAll}),
          &QAction::triggered, this, [this] { activeEditor().selectAll(); });
  menu.addSeparator();
  // Find searches the active editor; Replace always works on the VBA editor (see openFindBar).
  connect(addMenuAction(menu, "EditFind", QStringLiteral("&Find\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_F)}),
          &QAction::triggered, this, [this] { openFindBar(false); });
  connect(addMenuAction(menu, "EditReplace", QStringLiteral("R&eplace\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_H)}),
          &QAction::triggered, this, [this] { openFindBar(true); });
  // With an empty search text, F3 opens the find bar instead of searching.
  connect(addMenuAction(menu, "EditFindNext", QStringLiteral("Find &Next"), {QKeySequence(Qt::Key_F3)}),
          &QAction::triggered, this, [this] { findNext(true); });
  connect(addMenuAction(menu, "EditFindPrevious", QStringLiteral("Find Pre&vious"),
                        {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
          &QAction::triggered, this, [this] { findNext(false); });
  connect(addMenuAction(menu, "EditGoToLine", QStringLiteral("&Go to Line\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::Key_G)}),
          &QAction::triggered, this, &TConverterWindow::chooseLineToGoTo);
  menu.addSeparator();
  // This action has no shortcut because Ctrl+C is already taken by Copy. It copies the whole
  // JavaScript text whatever the selection or the focus.
  connect(addMenuAction(menu, "EditCopyJavaScript", QStringLiteral("&Copy JavaScript")),
          &QAction::triggered, this, &TConverterWindow::copyJavaScript);

  // Finds go to m_pSearchedEditor, which openFindBar and findNext choose. Replacements always go
  // to the VBA editor.
  connect(&m_oFindBar, &TFindBar::findRequested, this, &TConverterWindow::findInSearchedEditor);
  connect(&m_oFindBar, &TFindBar::replaceRequested, this, &TConverterWindow::replaceMatchInSource);
  connect(&m_oFindBar, &TFindBar::replaceAllRequested, this, &TConverterWindow::replaceAllInSource);
  // Editing the search text or options tints every match again at once.
  connect(&m_oFindBar, &TFindBar::searchChanged, this, &TConverterWindow::tintAllMatches);
  // On close, the tints are cleared in both editors, and the focus returns to the editor that was
  // searched last.
  connect(&m_oFindBar, &TFindBar::closed, this, [this] {
    for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) clearTint(*editor);
    m_pSearchedEditor->setFocus();
  });
}

// View menu: zoom, pane switching, layout, word wrap, jumps to marked lines, notes, and the two
// panels.
void TConverterWindow::setUpViewMenu() {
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
  // Focuses the editor that is not active, so pressing F6 twice returns to where you started.
  connect(addMenuAction(menu, "ViewSwitchPane", QStringLiteral("S&witch Pane"),
                        {QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)}),
          &QAction::triggered, this, [this] { otherEditor(activeEditor()).setFocus(); });
  menu.addSeparator();
  // Both layout actions are kept in members and grouped in m_oLayoutGroup. Their checked state is
  // not set here.
  m_pSideBySide = addMenuAction(menu, "ViewSideBySide", QStringLiteral("Si&de by Side"));
  m_pTopAndBottom = addMenuAction(menu, "ViewTopAndBottom", QStringLiteral("Top and &Bottom"));
  for (QAction* layout : {m_pSideBySide, m_pTopAndBottom}) {
    layout->setCheckable(true);
    m_oLayoutGroup.addAction(layout);
  }
  connect(m_pSideBySide, &QAction::triggered, this, [this] { setSideBySide(true); });
  connect(m_pTopAndBottom, &QAction::triggered, this, [this] { setSideBySide(false); });
  // triggered passes the new checked state, so setWrapsLines receives true when wrapping is
  // switched on.
  m_pWordWrap = addMenuAction(menu, "ViewWordWrap", QStringLiteral("Word Wr&ap"));
  m_pWordWrap->setCheckable(true);
  connect(m_pWordWrap, &QAction::triggered, this, &TConverterWindow::setWrapsLines);
  menu.addSeparator();
  // A marker mask has bit n set for marker number n. If kManualSymbol were 3, the mask would be 8.
  // Because the value is constexpr, the lambdas below use it without capturing it.
  constexpr unsigned kManual = 1u << kManualSymbol;
  // goToMarkedLine searches only the JavaScript editor and wraps around at either end.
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
  // The action is connected to toggled, not triggered. showNotes calls setChecked on this same
  // action, and toggled fires only when the state changes, so the call does not loop.
  connect(show, &QAction::toggled, this, &TConverterWindow::showNotes);
  constexpr unsigned kNote = 1u << kNoteSymbol;
  QAction* next = addMenuAction(menu, "ViewNextNote", QStringLiteral("Ne&xt Note"), {QKeySequence(Qt::Key_F7)});
  connect(next, &QAction::triggered, this, [this] { goToMarkedLine(kNote, true); });
  QAction* previous = addMenuAction(menu, "ViewPreviousNote", QStringLiteral("Previous Not&e"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_F7)});
  connect(previous, &QAction::triggered, this, [this] { goToMarkedLine(kNote, false); });
  // The order here is the one showNotes expects: index 0 is the checkable Show action, and indexes
  // 1 and 2 are Next and Previous, which it enables or disables.
  m_lstNoteActions = {show, next, previous};
  menu.addSeparator();
  // These toggle actions come from the panels themselves, so each one shows or hides its panel.
  menu.addAction(m_oProblems.toggleViewAction());
  menu.addAction(m_oProjectList.toggleViewAction());
}

// Hidden notes are neither shown nor stopped at; the choice is remembered.
void TConverterWindow::showNotes(bool bShow) {
  // Hiding the note marks also disables Next and Previous below, so hidden notes cannot be jumped
  // to.
  m_oNoteMarks.setVisible(bShow);
  // This does nothing when the call comes from the action itself. It keeps the menu in step when
  // showNotes is called directly.
  m_lstNoteActions[0]->setChecked(bShow);
  m_lstNoteActions[1]->setEnabled(bShow);
  m_lstNoteActions[2]->setEnabled(bShow);
  m_oSettings.setShowsNotes(bShow);
}

// Convert Now, and Exact VBA Meaning: the conversions keep VBA's meaning;
// remembered, and the module converted again at once.
void TConverterWindow::setUpConvertMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Convert"));
  menu.setObjectName(QStringLiteral("ConvertMenu"));
  connect(addMenuAction(menu, "ConvertNow", QStringLiteral("Convert &Now"), {QKeySequence(Qt::CTRL | Qt::Key_Return)}),
          &QAction::triggered, this, &TConverterWindow::convertNow);
  QAction* exact = addMenuAction(menu, "ConvertExact", QStringLiteral("&Exact VBA Meaning"));
  exact->setCheckable(true);
  // The check is set before toggled is connected, so restoring the saved setting does not start a
  // conversion while the window is being built.
  exact->setChecked(m_oSettings.convertsExactly());
  connect(exact, &QAction::toggled, this, [this](bool bExact) {
    m_oSettings.setConvertsExactly(bExact);
    // true marks the request as explicit, so if the conversion fails, the problems list is brought
    // into view.
    requestConversion(true);
  });
}

// Help menu with a single About action.
void TConverterWindow::setUpHelpMenu() {
  QMenu& menu = *menuBar()->addMenu(QStringLiteral("&Help"));
  menu.setObjectName(QStringLiteral("HelpMenu"));
  connect(addMenuAction(menu, "HelpAbout", QStringLiteral("&About Pelmora")), &QAction::triggered,
          this, &TConverterWindow::showAbout);
}

// Replace always targets the VBA editor, because replacements are only made in the source. Find
// targets the editor that has, or last had, the focus.
void TConverterWindow::openFindBar(bool bReplace) {
  m_pSearchedEditor = bReplace ? &m_oSourceEditor : &activeEditor();
  m_oFindBar.open(bReplace);
}

// An empty search text does nothing, not even a beep. The result is passed to the bar through
// setFound, and a miss also beeps.
void TConverterWindow::findInSearchedEditor(bool bForward) {
  if (m_oFindBar.text().isEmpty()) return;
  const bool found = findMatch(*m_pSearchedEditor, m_oFindBar.options(), bForward);
  m_oFindBar.setFound(found);
  if (!found) QApplication::beep();
}

// F3 searches the editor with the focus, unless the bar replaces in the VBA.
void TConverterWindow::findNext(bool bForward) {
  if (m_oFindBar.text().isEmpty()) {
    openFindBar(false);
    return;
  }
  // The VBA editor stays the target only while the bar is visible and in replace mode. Otherwise
  // the active editor becomes the target.
  if (!m_oFindBar.isVisible() || !m_oFindBar.isReplacing()) m_pSearchedEditor = &activeEditor();
  findInSearchedEditor(bForward);
}

// The replacement changes the text, so the tints are recomputed for the new matches.
void TConverterWindow::replaceMatchInSource() {
  const bool found = replaceMatch(m_oSourceEditor, m_oFindBar.options(), m_oFindBar.replacement());
  m_oFindBar.setFound(found);
  tintAllMatches();
}

// Shows the count for 5000 ms, e.g. "Replaced 1 match" or "Replaced 3 matches". A count of 0 reads
// "Replaced 0 matches" and marks the bar as not found.
void TConverterWindow::replaceAllInSource() {
  const int count = replaceAllMatches(m_oSourceEditor, m_oFindBar.options(), m_oFindBar.replacement());
  m_oFindBar.setFound(count > 0);
  statusBar()->showMessage(QStringLiteral("Replaced %1 %2").arg(count).arg(count == 1 ? "match" : "matches"),
                           5000);
  tintAllMatches();
}

// Only the editor that is not being searched is cleared. The searched one is tinted again, which
// assumes tintMatches replaces its earlier tints.
void TConverterWindow::tintAllMatches() {
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor})
    if (editor != m_pSearchedEditor) clearTint(*editor);
  tintMatches(*m_pSearchedEditor, m_oFindBar.options());
}

// getCursorPosition gives a 0-based line, while the dialog counts from 1. With the cursor on line
// index 4, the dialog proposes 5 in the range 1 to lines(); entering 10 shows line index 9. Cancel
// leaves the editor as it is.
void TConverterWindow::chooseLineToGoTo() {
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

// Copies the whole JavaScript, whatever the output state, including text edited by hand.
void TConverterWindow::copyJavaScript() { QGuiApplication::clipboard()->setText(m_oOutputEditor.text()); }

void TConverterWindow::goToMarkedLine(unsigned iMarkerMask, bool bForward) {
  QsciScintilla& editor = m_oOutputEditor;
  int line = 0;
  int index = 0;
  editor.getCursorPosition(&line, &index);
  // QScintilla's marker search takes the mask as an int.
  const auto mask = static_cast<int>(iMarkerMask);
  int target = bForward ? editor.markerFindNext(line + 1, mask) : editor.markerFindPrevious(line - 1, mask);
  // Past the last mark, the search starts over at the other end.
  if (target < 0)
    target = bForward ? editor.markerFindNext(0, mask) : editor.markerFindPrevious(editor.lines() - 1, mask);
  // There is no line with such a marker anywhere in the editor.
  if (target < 0) {
    QApplication::beep();
    return;
  }
  showLine(editor, target);
  editor.setFocus();
}

// The version macro is joined to the neighbouring literals at compile time, so it must expand to a
// string literal.
void TConverterWindow::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Pelmora"),
                     QStringLiteral("<p><b>Pelmora Converter " PELMORA_VERSION "</b></p>"
                                    "<p>Pelmora - Converter: VBA source code into JavaScript.</p>"));
}
