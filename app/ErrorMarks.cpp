#include "ErrorMarks.h"

#include <algorithm>

#include "EditorSetup.h"

TErrorMarks::TErrorMarks(QsciScintilla& editor) : m_oEditor(editor) {
  connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int iPosition, int iModification, const char*, int, int iLinesAdded, int, int, int,
                 int, int) { unmarkEditedLines(iPosition, iModification, iLinesAdded); });
}

int TErrorMarks::lineToCorrect(const TPelmoraException& error) {
  const std::optional<TPelmoraOpenBlock>& block = error.getOpenBlock();
  return block && block->iSourceLine > 0 ? block->iSourceLine : error.getSourceLine();
}

std::optional<int> TErrorMarks::mark(const TPelmoraException& error) {
  const int line = lineToCorrect(error);
  if (line <= 0 || line > m_oEditor.lines()) return std::nullopt;
  markLine(line - 1, kErrorSymbol, kErrorLine);
  return line - 1;
}

void TErrorMarks::clear() {
  for (const int handle : m_lstHandles) m_oEditor.markerDeleteHandle(handle);
  m_lstHandles.clear();
}

void TErrorMarks::markLine(int iLine, int iSymbol, int iBackground) {
  m_lstHandles.push_back(m_oEditor.markerAdd(iLine, iSymbol));
  m_lstHandles.push_back(m_oEditor.markerAdd(iLine, iBackground));
}

void TErrorMarks::unmarkEditedLines(int iPosition, int iModification, int iLinesAdded) {
  constexpr int kTextChanged = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
  if (m_lstHandles.empty() || !(iModification & kTextChanged)) return;
  const auto first =
      static_cast<int>(m_oEditor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, iPosition));
  const int last = first + std::max(0, iLinesAdded);
  std::erase_if(m_lstHandles, [&](int handle) {
    const int line = m_oEditor.markerLine(handle);
    if (line >= 0 && (line < first || line > last)) return false;
    m_oEditor.markerDeleteHandle(handle);
    return true;
  });
}
