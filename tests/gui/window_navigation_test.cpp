// Moving about in the window on Qt's offscreen platform: find, go to line,
// the lines that need manual work, the noted lines, copying the JavaScript,
// the About box.
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "EditorSetup.h"
#include "FindBar.h"
#include "window_fixture.h"

namespace {

// Lines "x1 = 1" to "x<count> = <count>" joined by LF, with no line end after the last;
// numberedLines(2) is "x1 = 1\nx2 = 2".
QString numberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines.append(QStringLiteral("x%1 = %1").arg(i));
  return lines.join('\n');
}

// Start of a selection and its text; the end is not kept. The defaulted == lets QCOMPARE compare
// two of them.
struct TSelection {
  int line;
  int index;
  QString text;
  bool operator==(const TSelection&) const = default;
};

TSelection selection(QsciScintilla& editor) {
  int line = -1;
  int index = -1;
  int lineTo = -1;
  int indexTo = -1;
  // QScintilla gives -1 for each position when nothing is selected, so no selection reads as -1:-1
  // with empty text.
  editor.getSelection(&line, &index, &lineTo, &indexTo);
  return {line, index, editor.selectedText()};
}

}  // namespace

namespace QTest {
// QCOMPARE prints a failed TSelection with this, as 0:0 "total"; the string is copied with qstrdup
// because QtTest frees it with delete[].
template <>
char* toString(const TSelection& s) {
  return qstrdup(qPrintable(QStringLiteral("%1:%2 \"%3\"").arg(s.line).arg(s.index).arg(s.text)));
}
}  // namespace QTest

class TWindowNavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, so that no window of this program reads or writes the user's settings.
  void initTestCase() { useTemporarySettings(m_settingsFolder); }
  void init();
  void cleanup() { m_window.close(); }

  void find();
  void findInTheLowerEditor();
  void goToLine();
  void manualWorkLines();
  void noManualWorkLines();
  void notedLines();
  void copyJavaScript();
  void about();

 private:
  QTemporaryDir m_settingsFolder;
  TWindowFixture m_window;
};

void TWindowNavigationTest::init() {
  m_window.open();
  // Key clicks reach the window only while it is active.
  m_window.activate();
}

void TWindowNavigationTest::find() {
  QsciScintilla& upper = m_window.upper();
  upper.setText("total = 1\nx = Total + 2\ny = 3\nTotal = total * 2");
  m_window.focus(upper);
  // Searching from the very start finds the match at 0:0 itself.
  upper.setCursorPosition(0, 0);

  QTest::keyClick(&upper, Qt::Key_F, Qt::ControlModifier);
  TFindBar& bar = *m_window.form().findChild<TFindBar*>("FindBar");
  QLineEdit& text = *bar.findChild<QLineEdit*>("FindText");
  QVERIFY(bar.isVisible());
  QTRY_VERIFY(text.hasFocus());
  QTest::keyClicks(&text, "total");
  QTest::keyClick(&text, Qt::Key_Return);
  QCOMPARE(selection(upper), (TSelection{0, 0, "total"}));
  // F3 finds the next, in any case, and starts over after the last.
  const QList<TSelection> next = {{1, 4, "Total"}, {3, 0, "Total"}, {3, 8, "total"}, {0, 0, "total"}};
  for (const TSelection& expected : next) {
    QTest::keyClick(&text, Qt::Key_F3);
    QCOMPARE(selection(upper), expected);
  }
  // Shift+F3 from 0:0 goes backwards past the start, to the last match at 3:8.
  QTest::keyClick(&text, Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(selection(upper), (TSelection{3, 8, "total"}));
  QTest::keyClick(&text, Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(selection(upper), (TSelection{3, 0, "Total"}));

  // Not found: the search text is tinted, the selection stays.
  QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&text, "nothing");
  QTest::keyClick(&text, Qt::Key_Return);
  // The tint is a style sheet on the search field; an empty style sheet means no tint.
  QVERIFY(!text.styleSheet().isEmpty());
  QCOMPARE(selection(upper), (TSelection{3, 0, "Total"}));
  // Any edit of the search text clears the tint.
  QTest::keyClick(&text, Qt::Key_Backspace);
  QVERIFY(text.styleSheet().isEmpty());

  // Escape closes the bar and gives the editor the focus back.
  QTest::keyClick(&text, Qt::Key_Escape);
  QVERIFY(!bar.isVisible());
  QTRY_VERIFY(upper.hasFocus());
  // F3 in the editor goes on with the last search text.
  m_window.form().findChild<QLineEdit*>("FindText")->setText("y = 3");
  QTest::keyClick(&upper, Qt::Key_F3);
  QCOMPARE(selection(upper), (TSelection{2, 0, "y = 3"}));
}

void TWindowNavigationTest::findInTheLowerEditor() {
  m_window.convert("Foo\nBar\nFoo");
  QsciScintilla& lower = m_window.lower();
  m_window.focus(lower);
  lower.setCursorPosition(0, 2);
  QTest::keyClick(&lower, Qt::Key_F, Qt::ControlModifier);
  QLineEdit& text = *m_window.form().findChild<QLineEdit*>("FindText");
  QTRY_VERIFY(text.hasFocus());
  QTest::keyClicks(&text, "Foo()");
  QTest::keyClick(&text, Qt::Key_Return);
  QCOMPARE(selection(lower), (TSelection{2, 0, "Foo()"}));
  // The search works only in the editor it was opened from.
  QVERIFY(!m_window.upper().hasSelectedText());
}

void TWindowNavigationTest::goToLine() {
  // 500 lines in each editor, so the dialog offers 1 to 500.
  m_window.convert(numberedLines(500));
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()}) {
    m_window.focus(*editor);
    QString prompt;
    QVERIFY(answerModal([editor] { QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier); },
                        [&prompt](QWidget& modal) {
                          auto& dialog = dynamic_cast<QInputDialog&>(modal);
                          prompt = dialog.labelText();
                          dialog.setIntValue(420);
                          dialog.accept();
                        }));
    QCOMPARE(prompt, QString("Line (1 to 500):"));
    QCOMPARE(TWindowFixture::cursorLine(*editor), 419);
    const int first = editor->firstVisibleLine();
    // The line is scrolled into view, somewhere among the lines on screen.
    QVERIFY(first <= 419 && 419 < first + editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    QCOMPARE(m_window.form().focusWidget(), editor);
  }
  // Cancelled, nothing moves.
  m_window.focus(m_window.lower());
  QVERIFY(answerModal([this] { QTest::keyClick(&m_window.lower(), Qt::Key_G, Qt::ControlModifier); },
                      [](QWidget& modal) { dynamic_cast<QInputDialog&>(modal).reject(); }));
  QCOMPARE(TWindowFixture::cursorLine(m_window.lower()), 419);
}

void TWindowNavigationTest::manualWorkLines() {
  // The stray End If and Resume Next lines, 0-based 1, 3 and 5, are the ones marked for manual
  // work.
  m_window.convert("x = 1\nEnd If\ny = 2\nResume Next\nz = 3\nEnd If\nw = 4");
  QsciScintilla& lower = m_window.lower();
  QCOMPARE(TWindowFixture::markedLines(lower, kManualSymbol), QList<int>({1, 3, 5}));
  // F8 works from either editor and moves to the lower one.
  m_window.focus(m_window.upper());
  QTest::keyClick(&m_window.upper(), Qt::Key_F8);
  QCOMPARE(TWindowFixture::cursorLine(lower), 1);
  QTRY_VERIFY(lower.hasFocus());
  for (int expected : {3, 5, 1, 3}) {
    QTest::keyClick(&lower, Qt::Key_F8);
    QCOMPARE(TWindowFixture::cursorLine(lower), expected);
  }
  for (int expected : {1, 5, 3}) {
    QTest::keyClick(&lower, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(TWindowFixture::cursorLine(lower), expected);
  }
  // From an unmarked line, to the nearest mark in the direction asked.
  lower.setCursorPosition(4, 0);
  QTest::keyClick(&lower, Qt::Key_F8, Qt::ShiftModifier);
  QCOMPARE(TWindowFixture::cursorLine(lower), 3);
}

void TWindowNavigationTest::noManualWorkLines() {
  // Nothing to mark, so both actions leave the cursor where it was.
  m_window.convert("x = 1\ny = 2");
  QsciScintilla& lower = m_window.lower();
  lower.setCursorPosition(1, 0);
  m_window.action("ViewNextManual").trigger();
  m_window.action("ViewPreviousManual").trigger();
  QCOMPARE(TWindowFixture::cursorLine(lower), 1);
}

// F7 and Shift+F7 stop at notes, F8 only at lines needing manual work.
void TWindowNavigationTest::notedLines() {
  m_window.convert("x = a \\ b\nEnd If\ny = 2\nz = c Mod d\nEnd If");
  QsciScintilla& lower = m_window.lower();
  QCOMPARE(TWindowFixture::markedLines(lower, kNoteSymbol), QList<int>({0, 3}));
  m_window.focus(m_window.upper());
  QTest::keyClick(&m_window.upper(), Qt::Key_F7);
  QCOMPARE(TWindowFixture::cursorLine(lower), 3);
  QTRY_VERIFY(lower.hasFocus());
  for (int expected : {0, 3}) {
    QTest::keyClick(&lower, Qt::Key_F7);
    QCOMPARE(TWindowFixture::cursorLine(lower), expected);
  }
  QTest::keyClick(&lower, Qt::Key_F7, Qt::ShiftModifier);
  QCOMPARE(TWindowFixture::cursorLine(lower), 0);
  QTest::keyClick(&lower, Qt::Key_F8);
  QCOMPARE(TWindowFixture::cursorLine(lower), 1);
  QTest::keyClick(&lower, Qt::Key_F8);
  QCOMPARE(TWindowFixture::cursorLine(lower), 4);

  // Hidden notes are not stopped at.
  m_window.action("ViewShowNotes").trigger();
  lower.setCursorPosition(1, 0);
  QTest::keyClick(&lower, Qt::Key_F7);
  QCOMPARE(TWindowFixture::cursorLine(lower), 1);
  m_window.action("ViewShowNotes").trigger();
}

void TWindowNavigationTest::copyJavaScript() {
  m_window.convert("Foo\nx = 1 ' one");
  // Cleared first, so that text left from before cannot pass the comparison.
  QGuiApplication::clipboard()->clear();
  m_window.action("EditCopyJavaScript").trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("Foo();\nx = 1; // one"));
}

void TWindowNavigationTest::about() {
  QString text;
  // The About box is modal; answerModal reads its text and closes it.
  QVERIFY(answerModal([this] { m_window.action("HelpAbout").trigger(); }, [&text](QWidget& modal) {
    auto& box = dynamic_cast<QMessageBox&>(modal);
    text = box.text();
    box.accept();
  }));
  QVERIFY2(text.contains("Pelmora Converter 0.9.0"), qPrintable(text));
}

// Makes the QApplication and runs every private slot; the moc include is needed because the
// Q_OBJECT class is in this file.
QTEST_MAIN(TWindowNavigationTest)
#include "window_navigation_test.moc"
