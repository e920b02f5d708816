// Visual Basic highlighting for a QScintilla editor. QScintilla has no lexer
// for the language, so this one styles keywords, strings, comments and
// numbers itself. Every construct it knows ends at the line end, so each line
// is styled on its own.
#pragma once

#include <QByteArray>
#include <Qsci/qscilexercustom.h>

class TPelmoraVBLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  enum TStyle { Default = 0, Comment = 1, Keyword = 2, String = 3, Number = 4 };

  explicit TPelmoraVBLexer(QObject* parent = nullptr);

  const char* language() const override;
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  void styleText(int start, int end) override;

 private:
  void styleLine(const QByteArray& line);
};
