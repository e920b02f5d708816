#include "TextSearch.h"

#include <QByteArray>

namespace {

// More tints than this help no one and cost the window its answers.
constexpr int kMaxTinted = 10000;

using Sci = QsciScintillaBase;

int searchFlags(const TSearchOptions& options) {
  int flags = 0;
  if (options.bMatchCase) flags |= Sci::SCFIND_MATCHCASE;
  if (options.bWholeWord) flags |= Sci::SCFIND_WHOLEWORD;
  if (options.bRegex) flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
  return flags;
}

long send(QsciScintilla& editor, unsigned int iMessage, unsigned long wParam = 0, long lParam = 0) {
  return editor.SendScintilla(iMessage, wParam, lParam);
}

// The first match in [iFrom, iTo) as a start and an end; the target is left
// on it.
bool searchRange(QsciScintilla& editor, const QByteArray& text, long iFrom, long iTo, long& iStart,
                 long& iEnd) {
  send(editor, Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(iFrom));
  send(editor, Sci::SCI_SETTARGETEND, static_cast<unsigned long>(iTo));
  iStart = editor.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(text.size()), text.constData());
  if (iStart < 0) return false;
  iEnd = send(editor, Sci::SCI_GETTARGETEND);
  return true;
}

// Replaces the target; returns where the replacement ends.
long replaceTarget(QsciScintilla& editor, const TSearchOptions& options, const QByteArray& replacement) {
  const unsigned int message = options.bRegex ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
  editor.SendScintilla(message, static_cast<unsigned long>(replacement.size()), replacement.constData());
  return send(editor, Sci::SCI_GETTARGETEND);
}

// Past an empty match, so that a search for one does not stand still.
long nextStart(QsciScintilla& editor, long iStart, long iEnd) {
  return iEnd > iStart ? iEnd : send(editor, Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(iEnd));
}

}  // namespace

void defineMatchIndicator(QsciScintilla& editor) {
  editor.indicatorDefine(QsciScintilla::StraightBoxIndicator, kMatchIndicator);
  editor.setIndicatorForegroundColor(QColor(0xff, 0xc0, 0x00, 0x70), kMatchIndicator);
  editor.setIndicatorDrawUnder(true, kMatchIndicator);
}

bool findMatch(QsciScintilla& editor, const TSearchOptions& options, bool bForward) {
  if (options.sText.isEmpty()) return false;
  int line = -1;
  int index = -1;
  if (!bForward && editor.hasSelectedText()) {
    // Backwards from the start of the match shown, not from its end.
    int lineTo = 0;
    int indexTo = 0;
    editor.getSelection(&line, &index, &lineTo, &indexTo);
  }
  return editor.findFirst(options.sText, options.bRegex, options.bMatchCase, options.bWholeWord, true, bForward,
                          line, index, true, false, options.bRegex);
}

bool replaceMatch(QsciScintilla& editor, const TSearchOptions& options, const QString& sReplacement) {
  if (options.sText.isEmpty()) return false;
  const long from = send(editor, Sci::SCI_GETSELECTIONSTART);
  const long to = send(editor, Sci::SCI_GETSELECTIONEND);
  send(editor, Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(searchFlags(options)));
  long start = 0;
  long end = 0;
  if (from < to && searchRange(editor, options.sText.toUtf8(), from, to, start, end) && start == from &&
      end == to) {
    const long after = replaceTarget(editor, options, sReplacement.toUtf8());
    editor.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(after), after);
  }
  return findMatch(editor, options, true);
}

int replaceAllMatches(QsciScintilla& editor, const TSearchOptions& options, const QString& sReplacement) {
  if (options.sText.isEmpty()) return 0;
  const QByteArray text = options.sText.toUtf8();
  const QByteArray replacement = sReplacement.toUtf8();
  send(editor, Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(searchFlags(options)));
  int count = 0;
  long from = 0;
  long start = 0;
  long end = 0;
  editor.beginUndoAction();
  while (from <= send(editor, Sci::SCI_GETLENGTH) &&
         searchRange(editor, text, from, send(editor, Sci::SCI_GETLENGTH), start, end)) {
    const long after = replaceTarget(editor, options, replacement);
    ++count;
    // After an empty match the search goes on one character further.
    from = end > start ? after : nextStart(editor, after, after);
    if (end == start && from == after) break;  // at the end of the text
  }
  editor.endUndoAction();
  return count;
}

int tintMatches(QsciScintilla& editor, const TSearchOptions& options) {
  clearTint(editor);
  if (options.sText.isEmpty()) return 0;
  const QByteArray text = options.sText.toUtf8();
  const long length = send(editor, Sci::SCI_GETLENGTH);
  send(editor, Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(searchFlags(options)));
  send(editor, Sci::SCI_SETINDICATORCURRENT, kMatchIndicator);
  int count = 0;
  long from = 0;
  long start = 0;
  long end = 0;
  while (count < kMaxTinted && from < length && searchRange(editor, text, from, length, start, end)) {
    if (end > start) {
      send(editor, Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
      ++count;
    }
    const long next = nextStart(editor, start, end);
    if (next <= from) break;
    from = next;
  }
  return count;
}

void clearTint(QsciScintilla& editor) {
  send(editor, Sci::SCI_SETINDICATORCURRENT, kMatchIndicator);
  send(editor, Sci::SCI_INDICATORCLEARRANGE, 0, send(editor, Sci::SCI_GETLENGTH));
}
