// Searching an editor's text as the find bar asks: with or without regard to
// case, whole words only, or a regular expression (ECMAScript syntax);
// replacing matches; and tinting every match.
#pragma once

#include <QString>
#include <Qsci/qsciscintilla.h>

struct TSearchOptions {
  QString sText;
  bool bMatchCase = false;
  bool bWholeWord = false;
  bool bRegex = false;
};

// The indicator that tints the matches.
constexpr int kMatchIndicator = 9;
void defineMatchIndicator(QsciScintilla& editor);

// Selects the next match after the cursor (forward) or the one before the
// selection's start, starting over at the other end; false when none.
bool findMatch(QsciScintilla& editor, const TSearchOptions& options, bool bForward);
// Replaces the selection when it is a match (the regular expression's
// groups \1 to \9 taken into the replacement), then selects the next match.
// False when no match is left.
bool replaceMatch(QsciScintilla& editor, const TSearchOptions& options, const QString& sReplacement);
// Replaces every match as one step to undo; returns how many.
int replaceAllMatches(QsciScintilla& editor, const TSearchOptions& options, const QString& sReplacement);
// Tints every match, up to a limit that keeps a huge text answering;
// returns how many were tinted. An empty search text clears the tint.
int tintMatches(QsciScintilla& editor, const TSearchOptions& options);
void clearTint(QsciScintilla& editor);
