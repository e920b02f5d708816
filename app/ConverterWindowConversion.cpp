// Conversions: asked for as the VBA changes and on demand, run on the
// worker, shown with their marks when the newest arrives.
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

#include "ConverterWindow.h"
#include "EditorSetup.h"
#include "StatusText.h"
#include "SourceReader.h"

namespace {

// The editor's text as UTF-8 bytes, without a copy through QString.
std::string editorBytes(QsciScintilla& editor) {
  // SCI_GETLENGTH counts bytes, not characters, and excludes the terminating NUL.
  const auto length = static_cast<size_t>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  // SCI_GETTEXT is given the buffer size including the NUL it writes. With 10 bytes of text, the
  // buffer holds 11 and 11 is passed.
  std::string bytes(length + 1, '\0');
  editor.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
  // Drops the NUL, leaving exactly the text's bytes.
  bytes.resize(length);
  return bytes;
}

}  // namespace

void TConverterWindow::convertNow() {
  // Only output edited by hand triggers the question. Cancel is the default button, so pressing
  // Enter keeps the hand edits.
  if (m_oOutputState == TOutputState::EditedByHand) {
    const auto answer = QMessageBox::question(
        this, QString::fromUtf8(kProgramName),
        QStringLiteral("The JavaScript was edited by hand. Converting replaces it. Convert anyway?"),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes) return;
  }
  // Stopping the timer prevents an automatic conversion from following this explicit one.
  m_oTypingPause.stop();
  requestConversion(true);
}

bool TConverterWindow::isOutputCurrent() const {
  // All three conditions must hold: no conversion is running, the last request covered the newest
  // VBA, and the shown output came from it.
  return !isConverting() && m_iRequestedVersion == m_iSourceVersion && m_oOutputState == TOutputState::Current;
}

void TConverterWindow::sourceEdited() {
  // Text put in by the filler is not counted as an edit, so loading a file does not bump the
  // version twice.
  if (m_oSourceFiller.isFilling()) return;
  ++m_iSourceVersion;
  // Only Current turns into OutOfDate. Failed and EditedByHand keep their state.
  if (m_oOutputState == TOutputState::Current) setOutputState(TOutputState::OutOfDate);
  showStates();
  // Edits by hand in the JavaScript are kept until Convert is asked for.
  if (m_oOutputState != TOutputState::EditedByHand) m_oTypingPause.start();
}

void TConverterWindow::outputEdited() {
  if (m_oOutputFiller.isFilling()) return;
  setOutputState(TOutputState::EditedByHand);
}

void TConverterWindow::requestConversion(bool bExplicit) {
  // Remembering which version was sent lets finishOutput and showStates tell whether a result is
  // already behind.
  m_iRequestedVersion = m_iSourceVersion;
  TModuleOptions module = m_oModule;
  module.bExact = m_oSettings.convertsExactly();
  const quint64 request = m_oRunner.request(editorBytes(m_oSourceEditor), std::move(module), m_pProject);
  // Only an explicit request keeps its id. showFailure compares the failed request's id with it to
  // decide whether to bring the problems list forward.
  m_iExplicitRequest = bExplicit ? request : 0;
  // The busy sign appears after a delay, and the delay is started only if it is not already
  // pending and the sign is not already shown.
  if (!m_oBusyDelay.isActive() && !m_oBusySign.isVisible()) m_oBusyDelay.start();
  showStates();
}

void TConverterWindow::showConversion(const std::shared_ptr<const TConversionResult>& result) {
  // The marks of the previous result are removed in both branches, before the new text arrives.
  m_oErrorMarks.clear();
  m_oOutputEditor.markerDeleteAll();
  m_oNoteMarks.clear();
  if (!result->m_oConversion) {
    m_oBusyDelay.stop();
    m_oBusySign.hide();
    // Clearing the output and the source-line map stops linking and linked scrolling until a
    // conversion succeeds.
    m_oOutputFiller.fill({}, {});
    m_lstSourceLines.clear();
    showFailure(*result->m_oError, result->m_iRequest == m_iExplicitRequest);
    return;
  }
  // Marks can only be added once the lines exist, so they wait for the fill callback. The lambda
  // captures the shared result, which keeps it alive until then.
  m_oOutputFiller.fill(joinLines(result->m_oConversion->lstLines), [this, result] { finishOutput(result); });
}

// Once the text is in: its marks, notes, problems and summary.
void TConverterWindow::finishOutput(const std::shared_ptr<const TConversionResult>& result) {
  m_oBusyDelay.stop();
  m_oBusySign.hide();
  const TPelmoraConversion& conversion = *result->m_oConversion;
  m_oNoteMarks.show(conversion.lstNotes);
  const std::vector<int> manual = markManualLines(conversion.lstLines);
  m_oProblems.model().showConversion(result, manual);
  m_oConversionStatus.setText(conversionSummary(
      static_cast<qsizetype>(result->m_lstSource.size()), static_cast<qsizetype>(conversion.lstLines.size()),
      result->m_iMilliseconds, static_cast<qsizetype>(manual.size()),
      static_cast<qsizetype>(conversion.lstNotes.size())));
  // The text the filler put in does not count as a change to the JavaScript.
  m_oOutputEditor.setModified(false);
  m_lstSourceLines = conversion.lstSourceLines;
  // If the VBA was edited while the conversion ran, the fresh result is already behind. For
  // example, version 5 was requested and typing has since made it 6.
  setOutputState(m_iRequestedVersion == m_iSourceVersion ? TOutputState::Current : TOutputState::OutOfDate);
}

// The error goes to the problems list, at the line to correct. Asked for
// (Convert, a file opened), the list comes into view; while typing, the
// marks and the status bar tell it.
void TConverterWindow::showFailure(const TPelmoraException& error, bool bExplicit) {
  // Failed blocks export (see exportRefusal) until a conversion succeeds.
  setOutputState(TOutputState::Failed);
  const int line = TErrorMarks::lineToCorrect(error);
  m_oConversionStatus.setText(failureSummary(line));
  m_oProblems.model().showError(line, conversionErrorSummary(error), conversionErrorText(error, fileOrigin()));
  markSourceError(error);
  // Automatic conversions while typing stop here, so the focus and the panel stay where they are.
  if (!bExplicit) return;
  m_oProblems.show();
  m_oProblems.raise();
  m_oProblems.view().setCurrentIndex(m_oProblems.model().index(0, 0));
  m_oSourceEditor.setFocus();
}

void TConverterWindow::setOutputState(TOutputState state) {
  m_oOutputState = state;
  showStates();
}

// The captions over the editors and the window title tell what is unsaved
// and whether the JavaScript belongs to the VBA shown.
void TConverterWindow::showStates() {
  const bool modified = m_oSourceEditor.isModified();
  const QString file = m_oSourceFile.fileName();
  QString source = file.isEmpty() ? QStringLiteral("VBA") : QStringLiteral("VBA \u2013 ") + file;
  if (modified) source += QStringLiteral(" \u2022 modified");
  m_oSourceCaption.setText(source);

  QString output = QStringLiteral("JavaScript");
  // Output marked Current still counts as behind when a newer version has been requested since.
  const bool behind = m_oOutputState == TOutputState::OutOfDate ||
                      (m_oOutputState == TOutputState::Current && m_iRequestedVersion != m_iSourceVersion);
  if (m_oOutputState == TOutputState::Failed) output += QStringLiteral(" \u2013 conversion failed");
  else if (m_oOutputState == TOutputState::EditedByHand) output += QStringLiteral(" \u2022 edited by hand");
  else if (behind || isConverting()) output += QStringLiteral(" \u2013 out of date");
  m_oOutputCaption.setText(output);
  // The JavaScript caption is greyed out while the output is behind or a conversion is running.
  m_oOutputCaption.setEnabled(!behind && !isConverting());

  const QString caption = QString::fromUtf8("Pelmora Converter " PELMORA_VERSION);
  const QString mark = modified ? QStringLiteral("*") : QString();
  // With a file and unsaved edits, the title reads "Module1.bas* - " followed by the caption.
  // Without a file, it is "*" followed by the caption.
  setWindowTitle(file.isEmpty() ? mark + caption : file + mark + QStringLiteral(" - ") + caption);
}

std::optional<TFileOrigin> TConverterWindow::fileOrigin() {
  // Once edited, the text no longer matches the file line for line.
  if (m_oSourceFile.path().isEmpty() || m_oSourceFile.headerLines() == 0 || m_oSourceEditor.isModified())
    return std::nullopt;
  return TFileOrigin{m_oSourceFile.fileName(), m_oSourceFile.headerLines()};
}

void TConverterWindow::markSourceError(const TPelmoraException& error) {
  // mark returns a line only when the error has one to show, and only then is the editor scrolled
  // there.
  const std::optional<int> line = m_oErrorMarks.mark(error);
  if (!line) return;
  showLine(m_oSourceEditor, *line);
}

std::vector<int> TConverterWindow::markManualLines(const std::vector<std::string>& lstLines) {
  std::vector<int> marked;
  for (size_t i = 0; i < lstLines.size(); ++i) {
    if (!TPelmoraMarks::needsManualWork(lstLines[i])) continue;
    // Each line gets two markers: the symbol, which the F8 mask searches for, and the line marker.
    // The returned indexes are 0-based.
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualSymbol);
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualLine);
    marked.push_back(static_cast<int>(i));
  }
  return marked;
}

// Both lines in view with the cursor on them; the cursor's link tints the
// matching lines of the other side.
void TConverterWindow::showProblem(int iSourceLine, int iOutputLine) {
  if (iOutputLine >= 0 && iOutputLine < m_oOutputEditor.lines()) showLine(m_oOutputEditor, iOutputLine);
  if (iSourceLine > 0 && iSourceLine <= m_oSourceEditor.lines()) showLine(m_oSourceEditor, iSourceLine - 1);
}

QsciScintilla& TConverterWindow::otherEditor(const QsciScintilla& editor) {
  // Any editor other than the VBA editor gives back the VBA editor.
  return &editor == &m_oSourceEditor ? m_oOutputEditor : m_oSourceEditor;
}

void TConverterWindow::linkFrom(QsciScintilla& editor) {
  if (m_bLinking) return;
  QsciScintilla& other = otherEditor(editor);
  other.markerDeleteAll(kLinkedLine);
  editor.markerDeleteAll(kLinkedLine);
  int line = 0;
  int index = 0;
  editor.getCursorPosition(&line, &index);
  std::vector<int> matching;
  if (&editor == &m_oOutputEditor) {
    if (static_cast<size_t>(line) < m_lstSourceLines.size()) matching.push_back(m_lstSourceLines[line] - 1);
  } else {
    for (size_t i = 0; i < m_lstSourceLines.size(); ++i)
      if (m_lstSourceLines[i] == line + 1) matching.push_back(static_cast<int>(i));
  }
  // Only the first match is checked against the other editor's length.
  if (matching.empty() || matching.front() >= other.lines()) return;
  for (const int match : matching) other.markerAdd(match, kLinkedLine);
  // The flag stops the scroll below from calling back into linking or linked scrolling.
  m_bLinking = true;
  const int first = topLine(other);
  const int visible = linesInView(other);
  if (matching.front() < first || matching.front() >= first + visible)
    scrollToTop(other, std::max(0, matching.front() - visible / 2));
  m_bLinking = false;
}

void TConverterWindow::scrollLinkedFrom(QsciScintilla& editor) {
  if (m_bLinking || m_lstSourceLines.empty()) return;
  const int top = topLine(editor);
  int target = 0;
  if (&editor == &m_oOutputEditor) {
    if (static_cast<size_t>(top) >= m_lstSourceLines.size()) return;
    target = m_lstSourceLines[top] - 1;
  } else {
    const auto at = std::lower_bound(m_lstSourceLines.begin(), m_lstSourceLines.end(), top + 1);
    if (at == m_lstSourceLines.end()) return;
    target = static_cast<int>(at - m_lstSourceLines.begin());
  }
  m_bLinking = true;
  scrollToTop(otherEditor(editor), target);
  m_bLinking = false;
}
