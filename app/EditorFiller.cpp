#include "EditorFiller.h"

#include <algorithm>
#include <utility>

namespace {

// A few milliseconds of the editor's work each.
constexpr size_t kSliceBytes = 32 * 1024;

}  // namespace

TEditorFiller::TEditorFiller(QsciScintilla& editor) : m_oEditor(editor) {
  m_oTimer.setInterval(0);
  connect(&m_oTimer, &QTimer::timeout, this, &TEditorFiller::appendSlice);
}

void TEditorFiller::fill(std::string sText, std::function<void()> done) {
  if (!m_bFilling) m_bWasReadOnly = m_oEditor.isReadOnly();
  m_bFilling = true;
  m_oTimer.stop();
  m_sText = std::move(sText);
  m_iDone = 0;
  m_oDone = std::move(done);
  m_oEditor.setReadOnly(false);
  m_oEditor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, false);
  m_oEditor.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  appendSlice();
}

// Slices end after a line end, so that no character is cut in two.
void TEditorFiller::appendSlice() {
  size_t end = std::min(m_sText.size(), m_iDone + kSliceBytes);
  if (end < m_sText.size()) {
    const size_t lineEnd = m_sText.find('\n', end);
    end = lineEnd == std::string::npos ? m_sText.size() : lineEnd + 1;
  }
  m_oEditor.setReadOnly(false);
  // The editor's signals are given once the fill is done: what listens to
  // them would otherwise run for every slice.
  const bool blocked = m_oEditor.blockSignals(true);
  m_oEditor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(end - m_iDone),
                          m_sText.data() + m_iDone);
  m_oEditor.blockSignals(blocked);
  m_iDone = end;
  if (m_iDone < m_sText.size()) {
    m_oEditor.setReadOnly(true);
    m_oTimer.start();
    return;
  }
  m_oTimer.stop();
  m_sText.clear();
  m_oEditor.setReadOnly(m_bWasReadOnly);
  m_oEditor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, true);
  m_oEditor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  emit m_oEditor.linesChanged();
  emit m_oEditor.textChanged();
  m_bFilling = false;
  if (m_oDone) std::exchange(m_oDone, nullptr)();
}
