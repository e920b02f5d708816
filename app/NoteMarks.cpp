#include "NoteMarks.h"

#include <QStringList>

#include <map>

#include "DesignFonts.h"
#include "EditorColours.h"
#include "EditorSetup.h"

namespace {

// The notes' colours on a white paper.
const QColor kNoteText(0x20, 0x40, 0x80);
const QColor kNotePaper(0xe8, 0xf0, 0xfc);

// Broken at blanks; a word longer than the width stands alone.
QStringList wrapped(const QString& sSentence) {
  QStringList lines;
  QString line;
  for (const QString& word : sSentence.split(QLatin1Char(' '))) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > TNoteMarks::kWidth) {
      lines.append(line);
      line.clear();
    }
    if (!line.isEmpty()) line += QLatin1Char(' ');
    line += word;
  }
  if (!line.isEmpty()) lines.append(line);
  return lines;
}

}  // namespace

TNoteMarks::TNoteMarks(QsciScintilla& editor)
    : m_oEditor(editor),
      m_oStyle(-1, QStringLiteral("Note"), kNoteText, kNotePaper, editorFont()) {
  m_oEditor.setAnnotationDisplay(QsciScintilla::AnnotationIndented);
}

void TNoteMarks::show(const std::vector<TPelmoraNote>& lstNotes) {
  clear();
  std::map<int, QStringList> sentences;  // by line, in the notes' order
  for (const TPelmoraNote& note : lstNotes)
    sentences[static_cast<int>(note.iOutputLine)].append(wrapped(QString::fromStdString(note.sSentence)));
  for (const auto& [line, lines] : sentences) {
    m_oEditor.markerAdd(line, kNoteSymbol);
    m_oEditor.annotate(line, lines.join(QLatin1Char('\n')), m_oStyle);
  }
}

void TNoteMarks::followPalette(const QPalette& palette) {
  m_oStyle.setColor(readableOn(palette, kNoteText));
  m_oStyle.setPaper(tintOn(palette, kNotePaper));
  m_oStyle.apply(&m_oEditor);
}

void TNoteMarks::clear() {
  m_oEditor.markerDeleteAll(kNoteSymbol);
  m_oEditor.clearAnnotations();
}

void TNoteMarks::setVisible(bool bVisible) {
  m_bVisible = bVisible;
  m_oEditor.setAnnotationDisplay(bVisible ? QsciScintilla::AnnotationIndented
                                          : QsciScintilla::AnnotationHidden);
  const unsigned mask = bVisible ? kSymbolMarkers : kSymbolMarkers & ~(1u << kNoteSymbol);
  m_oEditor.setMarginMarkerMask(kSymbolMargin, static_cast<int>(mask));
}
