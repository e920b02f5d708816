// The editors' colours taken from the palette, so that they follow the
// system's light or dark scheme: paper, text and selection, the margins, the
// highlighter's colours (made light on a dark paper), and the tints of
// marked lines and notes.
#pragma once

#include <QColor>
#include <QPalette>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

// True when the palette's text is lighter than its paper.
bool isDarkPalette(const QPalette& palette);

// A colour of text made for a white paper, readable on the palette's paper.
QColor readableOn(const QPalette& palette, const QColor& colour);

// A tint made for a white paper, carried over to the palette's paper.
QColor tintOn(const QPalette& palette, const QColor& lightTint);

void applyPalette(QsciScintilla& editor, QsciLexer& lexer, const QPalette& palette);
