// How the window's two editors look and behave: one font, a highlighter, a
// line-number margin as wide as the line count needs, a margin for symbols,
// and the markers both editors know.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

// Margins of both editors.
enum TEditorMargin : int { kNumberMargin = 0, kSymbolMargin = 1 };

// Markers of both editors. A kind of mark has a symbol in the symbol margin
// and, where the line itself is tinted, a background; a new kind takes the
// next free numbers and joins kSymbolMarkers.
enum TEditorMarker : int {
  kManualSymbol = 0,     // lower editor: a line that needs work by hand
  kManualLine = 1,
  kErrorSymbol = 2,      // upper editor: the line a conversion error asks to correct
  kErrorLine = 3,
  kNoteSymbol = 4,       // lower editor: a line with notes
  kLinkedLine = 5,       // either editor: the lines the other editor's cursor line came from or gave
};
constexpr unsigned kSymbolMarkers = (1u << kManualSymbol) | (1u << kErrorSymbol) | (1u << kNoteSymbol);

// Gives the editor its name, the editor font in every style of the lexer,
// the margins and markers. The line-number margin follows the line count
// and the zoom from then on.
void setUpEditor(QsciScintilla& editor, QsciLexer& lexer, const char* sName);

// Makes the line-number margin just wide enough for the highest line number
// at the editor's zoom.
void fitLineNumberMargin(QsciScintilla& editor);

// Unbinds the keys from the editor's own commands, so that the window's
// shortcuts with these keys work while the editor has the focus.
void releaseKeys(QsciScintilla& editor, const QList<QKeySequence>& lstKeys);

// The height of one text line at the editor's zoom, in pixels.
int lineHeight(QsciScintilla& editor);

// The first line (0-based) of the text in view, and scrolling a line to the
// top. Lines of the text, not of the screen: a wrapped line or a line with
// notes under it takes several of those.
int topLine(QsciScintilla& editor);
void scrollToTop(QsciScintilla& editor, int iLine);
// How many lines of the text are in view from the top line on.
int linesInView(QsciScintilla& editor);

// Puts the cursor at the start of the line (0-based) and scrolls it to the
// middle of the view unless it is in view already.
void showLine(QsciScintilla& editor, int iLine);
