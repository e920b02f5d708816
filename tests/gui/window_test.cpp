// The converter window on Qt's offscreen platform: conversions, error
// display, manual-work markers, layout, focus order and highlighting.
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <memory>

#include "ConverterWindow.h"
#include "PelmoraVBLexer.h"

namespace {

QString repeatLines(const QString& line, int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines.append(line);
  return lines.join('\n');
}

// "x = a0 + a1 + ... + a79": more tokens than a line may look ahead.
QString longSum() {
  QStringList names;
  for (int i = 0; i < 80; ++i) names.append(QStringLiteral("a%1").arg(i));
  return "x = " + names.join(" + ");
}

}  // namespace

class TWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void design();
  void conversions_data();
  void conversions();
  void earlierConversionHasNoInfluence();
  void convertingTwiceGivesSameText();
  void errors_data();
  void errors();
  void errorText_data();
  void errorText();
  void manualWorkLinesAreMarked();
  void resize_data();
  void resize();
  void focusOrder();
  void ctrlReturnConverts_data();
  void ctrlReturnConverts();
  void visualBasicHighlighting_data();
  void visualBasicHighlighting();

 private:
  QsciScintilla& upper() { return *m_form->findChild<QsciScintilla*>("SynEditVisualBasic"); }
  QsciScintilla& lower() { return *m_form->findChild<QsciScintilla*>("SynEditJavaScript"); }
  QPushButton& button() { return *m_form->findChild<QPushButton*>("Button1"); }
  QFrame& panel(const char* name) { return *m_form->findChild<QFrame*>(name); }
  void convert(const QString& vba);

  std::unique_ptr<TForm1> m_form;
  QStringList m_titles;
  QStringList m_errors;
};

void TWindowTest::init() {
  m_titles.clear();
  m_errors.clear();
  m_form = std::make_unique<TForm1>();
  m_form->setErrorDisplay([this](const QString& title, const QString& text) {
    m_titles.append(title);
    m_errors.append(text);
  });
  m_form->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TWindowTest::cleanup() { m_form.reset(); }

void TWindowTest::convert(const QString& vba) {
  upper().setText(vba);
  QTest::mouseClick(&button(), Qt::LeftButton);
}

void TWindowTest::design() {
  QCOMPARE(m_form->windowTitle(), QString("Pelmora Converter 0.9.0"));
  QCOMPARE(m_form->size(), QSize(679, 741));
  QCOMPARE(panel("Panel3").height(), 73);
  QCOMPARE(panel("Panel1").height(), 321);
  QCOMPARE(panel("Panel2").height(), 347);
  QCOMPARE(button().text(), QString("Convert"));
  QVERIFY(button().font().bold());
  QCOMPARE(button().geometry(), QRect(240, 18, 185, 49));
  QCOMPARE(upper().text(), QString("VisualBasic"));
  QCOMPARE(lower().text(), QString("JavaScript"));
  QVERIFY(qobject_cast<TPelmoraVBLexer*>(upper().lexer()));
  QVERIFY(qobject_cast<QsciLexerJavaScript*>(lower().lexer()));
  for (QsciScintilla* editor : {&upper(), &lower()}) {
    QCOMPARE(editor->marginType(0), QsciScintilla::NumberMargin);
    QVERIFY(editor->marginWidth(0) > 0);
  }
}

void TWindowTest::conversions_data() {
  QTest::addColumn<QString>("vba");
  QTest::addColumn<QString>("js");
  QTest::newRow("initial text") << "VisualBasic" << "VisualBasic();";
  QTest::newRow("empty") << "" << "";
  QTest::newRow("blank lines only") << "\n  \n" << "";
  QTest::newRow("LF line ends") << "x = 1\nFoo\n" << "x = 1;\nFoo();";
  QTest::newRow("CR LF line ends") << "x = 1\r\nFoo\r\n" << "x = 1;\nFoo();";
  QTest::newRow("CR line ends") << "x = 1\rFoo" << "x = 1;\nFoo();";
  QTest::newRow("comment") << "x = 1 ' one" << "x = 1; // one";
  QTest::newRow("non-ASCII") << "s = \"Grüße\" & t" << "s = \"Grüße\" + t;";
  QTest::newRow("block") << "Sub Demo()\n  Foo\nEnd Sub" << "function Demo() {\n  Foo();\n}";
}

void TWindowTest::conversions() {
  QFETCH(QString, vba);
  QFETCH(QString, js);
  convert(vba);
  QCOMPARE(lower().text(), js);
  QCOMPARE(upper().text(), vba);
  QVERIFY(m_errors.isEmpty());
}

void TWindowTest::earlierConversionHasNoInfluence() {
  convert("Dim a(3)");
  QCOMPARE(lower().text(), QString("var a = new Array(3);"));
  // "a" was an array only in the earlier source.
  convert("x = a(1)");
  QCOMPARE(lower().text(), QString("x = a(1);"));
}

void TWindowTest::convertingTwiceGivesSameText() {
  convert("Sub Demo(n)\n  For i = 1 To n\n    Total = Total + i ' sum\n  Next\nEnd Sub");
  const QString first = lower().text();
  QVERIFY(first.contains("for ("));
  QTest::mouseClick(&button(), Qt::LeftButton);
  QCOMPARE(lower().text(), first);
}

void TWindowTest::errors_data() {
  QTest::addColumn<QString>("vba");
  QTest::addColumn<QString>("message");
  QTest::newRow("open block") << "While x > 0" << "Unexpected end of file, line (EOF)";
  QTest::newRow("nesting") << repeatLines("If x Then", 300) << "Nesting too deep.";
  QTest::newRow("look-ahead") << longSum()
                              << "Looping because of illegal input: " + longSum() + ".";
  QTest::newRow("continuation") << "x = 1 + _" << "Line continuation at end of source.";
  QTest::newRow("unknown token") << QString::fromUtf8("x = 1 \u2028 + 2")
                                 << QString::fromUtf8("Unknown Token, can't parse: \u2028 + 2.");
}

void TWindowTest::errors() {
  QFETCH(QString, vba);
  QFETCH(QString, message);
  convert("VisualBasic");
  QCOMPARE(lower().text(), QString("VisualBasic();"));

  convert(vba);
  QCOMPARE(lower().text(), QString());
  QCOMPARE(m_errors, QStringList{message});
  QCOMPARE(m_titles, QStringList{"Pelmora"});

  // The window goes on working.
  convert("VisualBasic");
  QCOMPARE(lower().text(), QString("VisualBasic();"));
  QCOMPARE(m_errors.size(), 1);
}

void TWindowTest::errorText_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("digit") << "Statement nesting error: depth = 1"
                         << "Statement nesting error: depth = 1.";
  QTest::newRow("letter") << "Nesting too deep" << "Nesting too deep.";
  QTest::newRow("slash, code 47") << "a /" << "a /.";
  QTest::newRow("non-ASCII") << "Grüße" << "Grüße.";
  QTest::newRow("full stop") << "Done." << "Done.";
  QTest::newRow("minus, code 45") << "a -" << "a -";
  QTest::newRow("parenthesis") << "line (EOF)" << "line (EOF)";
  QTest::newRow("blank") << "a " << "a ";
  QTest::newRow("empty") << "" << "";
}

void TWindowTest::errorText() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(TForm1::errorText(message.toStdString()), shown);
}

void TWindowTest::manualWorkLinesAreMarked() {
  convert(
      "End If\n"            // manual-modification line
      "x = 1\n"
      "Dim a(2 ^ 3)\n"      // exponent marker without its parentheses
      "ReDim b(2 ^ 3)\n"    // exponent marker
      "Sub S()\n"
      "  Exit Property\n"   // "; // BUG"
      "End Sub");
  const QList<bool> marked = {true, false, true, true, false, true, false};
  QCOMPARE(lower().lines(), marked.size());
  for (int i = 0; i < marked.size(); ++i)
    QVERIFY2((lower().markersAtLine(i) != 0) == marked[i], qPrintable(lower().text(i)));

  // Marks belong to one result only.
  convert("VisualBasic");
  QCOMPARE(lower().markersAtLine(0), 0u);
  convert("End If");
  convert("While x > 0");
  QCOMPARE(lower().markersAtLine(0), 0u);
}

void TWindowTest::resize_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("larger") << QSize(1000, 900);
  QTest::newRow("smaller") << QSize(500, 600);
  QTest::newRow("narrow and tall") << QSize(300, 1200);
}

void TWindowTest::resize() {
  QFETCH(QSize, size);
  m_form->resize(size);
  QTRY_COMPARE(m_form->size(), size);
  QCOMPARE(panel("Panel3").geometry(), QRect(0, 0, size.width(), 73));
  QCOMPARE(panel("Panel1").geometry(), QRect(0, 73, size.width(), 321));
  QCOMPARE(panel("Panel2").geometry(), QRect(0, 394, size.width(), size.height() - 394));
  QCOMPARE(upper().geometry(), panel("Panel1").rect().adjusted(1, 1, -1, -1));
  QCOMPARE(lower().geometry(), panel("Panel2").rect().adjusted(1, 1, -1, -1));
  QCOMPARE(button().geometry(), QRect(240, 18, 185, 49));
}

void TWindowTest::focusOrder() {
  auto nextStop = [](QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
  };
  QCOMPARE(nextStop(&upper()), &lower());
  QCOMPARE(nextStop(&lower()), &button());
  QCOMPARE(nextStop(&button()), &upper());
}

void TWindowTest::ctrlReturnConverts_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                << int(Qt::ControlModifier | Qt::KeypadModifier);
}

void TWindowTest::ctrlReturnConverts() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  upper().setText("Foo");
  upper().setFocus();
  QTRY_VERIFY(upper().hasFocus());
  QTest::keyClick(&upper(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(lower().text(), QString("Foo();"));
  QCOMPARE(upper().text(), QString("Foo"));
}

void TWindowTest::visualBasicHighlighting_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("style");
  using L = TPelmoraVBLexer;
  QTest::newRow("keyword") << "Dim x As Long" << "Dim" << int(L::Keyword);
  QTest::newRow("keyword, any case") << "dim x as long" << "long" << int(L::Keyword);
  QTest::newRow("name") << "Dim total As Long" << "total" << int(L::Default);
  QTest::newRow("name starting with Rem") << "remark = 1" << "remark" << int(L::Default);
  QTest::newRow("string") << "s = \"If x\"" << "\"If x\"" << int(L::String);
  QTest::newRow("doubled quote") << "s = \"a\"\"b\" & Then" << "\"a\"\"b\"" << int(L::String);
  QTest::newRow("after doubled quote") << "s = \"a\"\"b\" & Then" << "Then" << int(L::Keyword);
  QTest::newRow("comment") << "x = 1 ' If x" << "' If x" << int(L::Comment);
  QTest::newRow("Rem comment") << "Rem If x" << "Rem If x" << int(L::Comment);
  QTest::newRow("quote in comment") << "x = 1 ' \"If\"" << "\"If\"" << int(L::Comment);
  QTest::newRow("number") << "x = 12.5E3" << "12.5E3" << int(L::Number);
  QTest::newRow("hex number") << "x = &HFF&" << "&HFF&" << int(L::Number);
  QTest::newRow("digits in a name") << "x2 = 1" << "x2" << int(L::Default);
  QTest::newRow("after non-ASCII") << "s = \"Grüße\" And t" << "And" << int(L::Keyword);
  QTest::newRow("member") << "r = ws.End(xlUp)" << "End" << int(L::Default);
  QTest::newRow("second line") << "x = 1\nIf y Then" << "If" << int(L::Keyword);
}

void TWindowTest::visualBasicHighlighting() {
  QFETCH(QString, line);
  QFETCH(QString, word);
  QFETCH(int, style);
  upper().setText(line);
  upper().SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
  const QByteArray bytes = line.toUtf8();
  const qsizetype first = bytes.indexOf(word.toUtf8());
  QVERIFY(first >= 0);
  const qsizetype last = first + word.toUtf8().size() - 1;
  for (qsizetype pos : {first, last}) {
    const long got = upper().SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos));
    QCOMPARE(got, long(style));
  }
}

QTEST_MAIN(TWindowTest)
#include "window_test.moc"
