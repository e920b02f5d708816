#include "EditorSetup.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <algorithm>

#include "DesignFonts.h"

namespace {

void defineMarker(QsciScintilla& editor, int iMarker, QsciScintilla::MarkerSymbol symbol,
                  const QColor& foreground, const QColor& background) {
  editor.markerDefine(symbol, iMarker);
  editor.setMarkerForegroundColor(foreground, iMarker);
  editor.setMarkerBackgroundColor(background, iMarker);
}

// Its tint follows the palette (EditorColours).
void defineLineMarker(QsciScintilla& editor, int iMarker) { editor.markerDefine(QsciScintilla::Background, iMarker); }

void setUpMarkers(QsciScintilla& editor) {
  editor.setMarginType(kSymbolMargin, QsciScintilla::SymbolMargin);
  editor.setMarginWidth(kSymbolMargin, 14);
  editor.setMarginMarkerMask(kSymbolMargin, static_cast<int>(kSymbolMarkers));
  defineMarker(editor, kManualSymbol, QsciScintilla::RightTriangle, QColor(0xa0, 0x40, 0x00),
               QColor(0xf0, 0x80, 0x20));
  defineLineMarker(editor, kManualLine);
  defineMarker(editor, kErrorSymbol, QsciScintilla::Circle, QColor(0x90, 0x00, 0x00),
               QColor(0xe0, 0x20, 0x20));
  defineLineMarker(editor, kErrorLine);
  defineLineMarker(editor, kLinkedLine);
  defineMarker(editor, kNoteSymbol, QsciScintilla::Bookmark, QColor(0x20, 0x40, 0x80),
               QColor(0x60, 0x90, 0xe0));
}

}  // namespace

void setUpEditor(QsciScintilla& editor, QsciLexer& lexer, const char* sName) {
  editor.setObjectName(sName);
  editor.setUtf8(true);
  editor.setEolMode(QsciScintilla::EolUnix);
  // Every style of both lexers in the one editor font, so both editors show
  // text in one size.
  const QFont font = editorFont();
  lexer.setDefaultFont(font);
  lexer.setFont(font);
  editor.setLexer(&lexer);
  editor.setMarginsFont(gutterFont());
  editor.setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
  editor.setMarginLineNumbers(kNumberMargin, true);
  setUpMarkers(editor);
  editor.SendScintilla(QsciScintillaBase::SCI_SETMARGINLEFT, 0, 4);
  // A horizontal scroll bar only when a line is wider than the editor.
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, true);
  QObject::connect(&editor, &QsciScintilla::linesChanged, &editor,
                   [&editor] { fitLineNumberMargin(editor); });
  QObject::connect(&editor, &QsciScintillaBase::SCN_ZOOM, &editor,
                   [&editor] { fitLineNumberMargin(editor); });
  fitLineNumberMargin(editor);
}

void fitLineNumberMargin(QsciScintilla& editor) {
  const auto digits = QString::number(std::max(editor.lines(), 1)).size();
  // One digit more than the highest number needs leaves room for the
  // margin's padding; two digits at least, so that the margin does not
  // jump between the first lines.
  editor.setMarginWidth(kNumberMargin, QString(std::max<qsizetype>(digits, 2) + 1, QLatin1Char('9')));
}

void releaseKeys(QsciScintilla& editor, const QList<QKeySequence>& lstKeys) {
  for (const QKeySequence& keys : lstKeys) {
    const int key = keys[0].toCombined();
    for (QsciCommand* command : editor.standardCommands()->commands()) {
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }
  }
}

int lineHeight(QsciScintilla& editor) {
  return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
}

int topLine(QsciScintilla& editor) {
  return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                               static_cast<unsigned long>(editor.firstVisibleLine())));
}

void scrollToTop(QsciScintilla& editor, int iLine) {
  editor.setFirstVisibleLine(static_cast<int>(
      editor.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(iLine))));
}

int linesInView(QsciScintilla& editor) {
  const auto first = static_cast<unsigned long>(editor.firstVisibleLine());
  const auto screen = static_cast<unsigned long>(editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
  const auto last = editor.SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, first + screen - 1);
  return std::max(1, static_cast<int>(last) - topLine(editor) + 1);
}

void showLine(QsciScintilla& editor, int iLine) {
  const int first = topLine(editor);
  const int visible = linesInView(editor);
  if (iLine < first || iLine >= first + visible) scrollToTop(editor, std::max(0, iLine - visible / 2));
  editor.setCursorPosition(iLine, 0);
}
