// How the window shows things, on Qt's offscreen platform: the editors side
// by side or top and bottom, word wrap, the problems list, find with its
// options and replace, the palette's colours, the button panel in a low
// window, and the README's screenshots.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include "ButtonPanel.h"
#include "EditorSetup.h"
#include "FindBar.h"
#include "TextSearch.h"
#include "window_fixture.h"

namespace {

// How many stretches of the editor's text carry the match tint.
int tintedMatches(QsciScintilla& editor) {
  const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  int count = 0;
  for (long pos = 0; pos < length;) {
    if (editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kMatchIndicator, pos) != 0) ++count;
    const long end = editor.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, kMatchIndicator, pos);
    if (end <= pos) break;
    pos = end;
  }
  return count;
}

QColor styleColour(QsciScintilla& editor, unsigned int iMessage, int iStyle) {
  const long bgr = editor.SendScintilla(iMessage, static_cast<unsigned long>(iStyle));
  return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// A module with a note (the \) and a line that needs manual work.
const QString kNotedModule =
    "Sub Report(n)\n"
    "  half = n \\ 2\n"
    "  Resume Next\n"
    "End Sub";

}  // namespace

class TWindowViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { useTemporarySettings(m_settingsFolder); }
  void init();
  void cleanup() { m_window.close(); }

  void sideBySideByDefault();
  void layoutIsRemembered();
  void wordWrapIsRemembered();
  void problemsListShowsEveryProblem();
  void problemsListShowsAnOpenBlockAtItsFirstLine();
  void findOptions_data();
  void findOptions();
  void allMatchesAreTinted();
  void replaceInTheVba();
  void escapeLeavesTheFocusInThePaneSearched();
  void editorsFollowThePalette();
  void buttonPanelShrinksInALowWindow();
  void readmeScreenshots();

 private:
  QLineEdit& findText() { return *m_window.form().findChild<QLineEdit*>("FindText"); }
  QCheckBox& option(const char* name) { return *m_window.form().findChild<QCheckBox*>(name); }
  // Types the search text into the open find bar and finds it.
  void search(const QString& text) {
    findText().selectAll();
    QTest::keyClicks(&findText(), text);
    QTest::keyClick(&findText(), Qt::Key_Return);
  }

  QTemporaryDir m_settingsFolder;
  TWindowFixture m_window;
};

void TWindowViewTest::init() {
  m_window.open();
  m_window.activate();
}

// VBA left, JavaScript right, of one width, both as high as the splitter.
void TWindowViewTest::sideBySideByDefault() {
  QSplitter& splitter = m_window.splitter();
  QCOMPARE(splitter.orientation(), Qt::Horizontal);
  QFrame& left = m_window.panel("Panel1");
  QFrame& right = m_window.panel("Panel2");
  QCOMPARE(splitter.widget(0), &left);
  QVERIFY(left.geometry().right() < right.geometry().left());
  QVERIFY(std::abs(left.width() - right.width()) <= 1);
  QCOMPARE(left.height(), splitter.height());
  QCOMPARE(right.height(), splitter.height());
  QVERIFY(m_window.action("ViewSideBySide").isChecked());
  QVERIFY(!m_window.action("ViewTopAndBottom").isChecked());
  // Both share what the window gains.
  m_window.form().resize(m_window.form().width() - 200, m_window.form().height());
  QTRY_VERIFY(std::abs(left.width() - right.width()) <= 1);
}

void TWindowViewTest::layoutIsRemembered() {
  m_window.chooseTopAndBottom();
  QCOMPARE(m_window.splitter().orientation(), Qt::Vertical);
  QCOMPARE(m_window.panel("Panel1").height(), 321);
  QVERIFY(m_window.panel("Panel1").geometry().bottom() < m_window.panel("Panel2").geometry().top());
  m_window.form().close();

  m_window.reopen();
  QCOMPARE(m_window.splitter().orientation(), Qt::Vertical);
  QVERIFY(m_window.action("ViewTopAndBottom").isChecked());
  QCOMPARE(m_window.panel("Panel1").height(), 321);
  m_window.action("ViewSideBySide").trigger();
  QCOMPARE(m_window.splitter().orientation(), Qt::Horizontal);
  m_window.form().close();

  m_window.reopen();
  QCOMPARE(m_window.splitter().orientation(), Qt::Horizontal);
}

void TWindowViewTest::wordWrapIsRemembered() {
  QAction& wrap = m_window.action("ViewWordWrap");
  QVERIFY(wrap.isCheckable());
  QVERIFY(!wrap.isChecked());
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()})
    QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);
  wrap.trigger();
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()})
    QCOMPARE(editor->wrapMode(), QsciScintilla::WrapWord);

  // A wrapped line takes several lines of the screen; the panes still
  // show each other's lines.
  QStringList lines;
  for (int i = 0; i < 100; ++i) lines.append(QStringLiteral("x%1 = a + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p + q + r + s + t + u + v + w").arg(i));
  lines.append("End If");
  m_window.convert(lines.join('\n'));
  m_window.action("ViewNextManual").trigger();
  QCOMPARE(TWindowFixture::cursorLine(m_window.lower()), 100);
  QsciScintilla& upper = m_window.upper();
  QVERIFY(upper.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, 0) > 1);
  QTRY_COMPARE(TWindowFixture::markedLines(upper, kLinkedLine), QList<int>{100});
  QVERIFY(upper.firstVisibleLine() > 100);  // lines of the screen
  QVERIFY2(topLine(upper) <= 100 && 100 < topLine(upper) + linesInView(upper),
           qPrintable(QStringLiteral("%1 %2").arg(topLine(upper)).arg(linesInView(upper))));

  m_window.upper().setModified(false);
  m_window.form().close();
  m_window.reopen();
  QVERIFY(m_window.action("ViewWordWrap").isChecked());
  QCOMPARE(m_window.upper().wrapMode(), QsciScintilla::WrapWord);
}

// Every manual line and note, at its VBA line; choosing one shows both
// sides.
void TWindowViewTest::problemsListShowsEveryProblem() {
  QDockWidget& dock = m_window.problemsDock();
  QVERIFY(!dock.isVisible());
  m_window.action("ViewProblems").trigger();
  QVERIFY(dock.isVisible());
  m_window.convert(kNotedModule);
  const QStringList rows = m_window.problemRows();
  QCOMPARE(rows.size(), 2);
  QVERIFY2(rows[0].startsWith("Note | 2 | VBA's \\ divides whole numbers"), qPrintable(rows[0]));
  QCOMPARE(rows[1], QString("Manual work | 3 | ") + m_window.lower().text(2).trimmed());
  QVERIFY(rows[1].endsWith("<<<!!! Manual modification necessary!"));

  QTreeView& view = m_window.problems();
  m_window.upper().setCursorPosition(0, 0);
  m_window.lower().setCursorPosition(0, 0);
  const QModelIndex manual = view.model()->index(1, 2);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(manual).center());
  QCOMPARE(TWindowFixture::cursorLine(m_window.lower()), 2);
  QCOMPARE(TWindowFixture::cursorLine(m_window.upper()), 2);
  // One of them tints the other's line.
  QTRY_VERIFY(TWindowFixture::markedLines(m_window.lower(), kLinkedLine) == QList<int>{2} ||
              TWindowFixture::markedLines(m_window.upper(), kLinkedLine) == QList<int>{2});

  // The next conversion's problems replace these.
  m_window.convert("x = 1");
  QCOMPARE(m_window.problemRows(), QStringList());
  m_window.upper().setModified(false);
  // Shown or hidden, it is remembered.
  m_window.form().close();
  m_window.reopen();
  QVERIFY(m_window.problemsDock().isVisible());
}

void TWindowViewTest::problemsListShowsAnOpenBlockAtItsFirstLine() {
  QStringList lines;
  for (int i = 1; i <= 300; ++i) lines.append(QStringLiteral("  total = total + %1").arg(i));
  lines[0] = "Function Sum()";
  lines[9] = "  If total > 0 Then";
  lines[299] = "End Function";
  m_window.convert(lines.join('\n'));
  QCOMPARE(m_window.problemRows(),
           QStringList{QString::fromUtf8("Error | 10 | Unexpected end of file, line (EOF) \u2013 The If opened "
                                         "at line 10 is not closed.")});
  QCOMPARE(TWindowFixture::markedLines(m_window.upper(), kErrorLine), QList<int>{9});
  // The innocent End Function is not marked.
  QVERIFY(!(m_window.upper().markersAtLine(299) & (1u << kErrorLine)));

  QsciScintilla& upper = m_window.upper();
  upper.setCursorPosition(299, 0);
  QTreeView& view = m_window.problems();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(0, 0)).center());
  QCOMPARE(TWindowFixture::cursorLine(upper), 9);
  QVERIFY(topLine(upper) <= 9 && 9 < topLine(upper) + linesInView(upper));
}

void TWindowViewTest::findOptions_data() {
  QTest::addColumn<QString>("optionName");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("found");
  QTest::newRow("any case") << "" << "total" << QStringList{"total", "Total", "total", "Total", "total"};
  QTest::newRow("match case") << "FindMatchCase" << "Total" << QStringList{"Total", "Total"};
  QTest::newRow("whole word") << "FindWholeWord" << "total" << QStringList{"total", "Total", "Total", "total"};
  QTest::newRow("regular expression") << "FindRegex" << "[xy]\\d = [0-9]+" << QStringList{"x1 = 15", "y2 = 3"};
}

void TWindowViewTest::findOptions() {
  QFETCH(QString, optionName);
  QFETCH(QString, text);
  QFETCH(QStringList, found);
  QsciScintilla& upper = m_window.upper();
  upper.setText("total = 1\nx1 = 15 + Total\nsubtotal = 2\ny2 = 3 + Total + total");
  m_window.focus(upper);
  upper.setCursorPosition(0, 0);
  QTest::keyClick(&upper, Qt::Key_F, Qt::ControlModifier);
  QTRY_VERIFY(findText().hasFocus());
  if (!optionName.isEmpty()) option(qPrintable(optionName)).setChecked(true);
  search(text);
  QStringList seen{upper.selectedText()};
  for (int i = 1; i < found.size() + 1; ++i) {
    QTest::keyClick(&findText(), Qt::Key_F3);
    seen.append(upper.selectedText());
  }
  // Round once, back at the first.
  QCOMPARE(seen, found + QStringList{found.first()});
  QCOMPARE(tintedMatches(upper), found.size());
}

// The tint follows the search text and goes with the bar.
void TWindowViewTest::allMatchesAreTinted() {
  m_window.convert("Foo\nBar\nFoo\nFoo");
  QsciScintilla& lower = m_window.lower();
  m_window.focus(lower);
  QTest::keyClick(&lower, Qt::Key_F, Qt::ControlModifier);
  QTRY_VERIFY(findText().hasFocus());
  QTest::keyClicks(&findText(), "Foo");
  QCOMPARE(tintedMatches(lower), 3);
  QCOMPARE(tintedMatches(m_window.upper()), 0);
  QTest::keyClick(&findText(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&findText(), "();");
  QCOMPARE(tintedMatches(lower), 4);
  QTest::keyClick(&findText(), Qt::Key_Escape);
  QCOMPARE(tintedMatches(lower), 0);
}

void TWindowViewTest::replaceInTheVba() {
  QsciScintilla& upper = m_window.upper();
  upper.setText("x1 = 1\ny = x1 + x12\nx1 = x1 * 2");
  m_window.lower().setFocus();
  // Replace works on the VBA whichever pane had the focus.
  m_window.action("EditReplace").trigger();
  QTRY_VERIFY(findText().hasFocus());
  QLineEdit& replacement = *m_window.form().findChild<QLineEdit*>("ReplaceText");
  QVERIFY(replacement.isVisible());
  option("FindWholeWord").setChecked(true);
  search("x1");
  QCOMPARE(upper.selectedText(), QString("x1"));
  replacement.setText("first");
  QToolButton& one = *m_window.form().findChild<QToolButton*>("ReplaceOne");
  QTest::mouseClick(&one, Qt::LeftButton);
  QCOMPARE(upper.text(0), QString("first = 1\n"));
  QCOMPARE(upper.selectedText(), QString("x1"));  // the next, in line 2
  QTest::mouseClick(m_window.form().findChild<QToolButton*>("ReplaceAll"), Qt::LeftButton);
  QCOMPARE(upper.text(), QString("first = 1\ny = first + x12\nfirst = first * 2"));
  // One step to undo.
  upper.undo();
  QCOMPARE(upper.text(), QString("first = 1\ny = x1 + x12\nx1 = x1 * 2"));

  // A regular expression's groups go into the replacement.
  option("FindWholeWord").setChecked(false);
  option("FindRegex").setChecked(true);
  findText().setText("x(\\d+)");
  replacement.setText("v\\1");
  QTest::mouseClick(m_window.form().findChild<QToolButton*>("ReplaceAll"), Qt::LeftButton);
  QCOMPARE(upper.text(), QString("first = 1\ny = v1 + v12\nv1 = v1 * 2"));
  // The JavaScript follows.
  m_window.settle();
  QCOMPARE(m_window.lower().text(1), QString("y = v1 + v12;\n"));
}

// Escape hands the focus back to the pane searched, not to the VBA.
void TWindowViewTest::escapeLeavesTheFocusInThePaneSearched() {
  m_window.convert("Foo\nBar");
  for (QsciScintilla* editor : {&m_window.lower(), &m_window.upper()}) {
    m_window.focus(*editor);
    QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(findText().hasFocus());
    search("Bar");
    QVERIFY(editor->selectedText().startsWith("Bar"));
    QTest::keyClick(&findText(), Qt::Key_Escape);
    QTRY_VERIFY(editor->hasFocus());
  }
}

void TWindowViewTest::editorsFollowThePalette() {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Button, QColor(0x38, 0x38, 0x38));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
  dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
  m_window.convert(kNotedModule);
  QsciScintilla& upper = m_window.upper();
  QsciScintilla& lower = m_window.lower();

  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  for (QsciScintilla* editor : {&upper, &lower}) {
    QCOMPARE(styleColour(*editor, QsciScintillaBase::SCI_STYLEGETBACK, 0), QColor(0x1e, 0x1e, 0x1e));
    // Every style's text readable on the dark paper.
    for (int style = 0; style < 128; ++style) {
      if (editor->lexer()->description(style).isEmpty()) continue;
      QVERIFY2(styleColour(*editor, QsciScintillaBase::SCI_STYLEGETFORE, style).lightness() >= 150,
               qPrintable(editor->lexer()->description(style)));
    }
    QVERIFY(styleColour(*editor, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER)
                .lightness() < 100);
  }
  QCOMPARE(m_window.form().palette().color(QPalette::Base), QColor(0x1e, 0x1e, 0x1e));

  QApplication::setPalette(light);
  QCoreApplication::processEvents();
  for (QsciScintilla* editor : {&upper, &lower})
    QCOMPARE(styleColour(*editor, QsciScintillaBase::SCI_STYLEGETBACK, 0), light.color(QPalette::Base));
}

// Too low for the design, the panel gives up height before the editors do;
// the button stays whole.
void TWindowViewTest::buttonPanelShrinksInALowWindow() {
  QFrame& panel = m_window.panel("Panel3");
  QCOMPARE(panel.height(), TButtonPanel::kHeight);
  m_window.form().resize(m_window.form().width(), 1);
  QTRY_COMPARE(m_window.form().height(), m_window.form().minimumHeight());
  QVERIFY2(panel.height() < TButtonPanel::kHeight, qPrintable(QString::number(panel.height())));
  QVERIFY(panel.height() >= TButtonPanel::kCompactHeight);
  const QRect button = m_window.button().geometry();
  QVERIFY(panel.rect().contains(button));
  QVERIFY(button.height() >= m_window.button().fontMetrics().height());
  // And narrow: nothing cut at the sides.
  m_window.form().resize(1, 1);
  QTRY_COMPARE(m_window.form().size(), m_window.form().minimumSize());
  QVERIFY(panel.rect().contains(m_window.button().geometry()));
  QTest::mouseClick(&m_window.button(), Qt::LeftButton);
}

// Renders the README's two pictures: the window side by side with a line
// needing manual work chosen (tinted in both panes) and notes under their
// lines; and the problems list. Written only when PELMORA_SCREENSHOTS names
// a folder (docs/), so that a test run leaves the sources alone.
void TWindowViewTest::readmeScreenshots() {
  const QString folder = qEnvironmentVariable("PELMORA_SCREENSHOTS");
  QVERIFY(m_window.form().openFile(QStringLiteral(PELMORA_DOCS_DIR "/screenshot.vba")));
  m_window.settle();
  m_window.action("ViewNextManual").trigger();
  QTRY_VERIFY(!TWindowFixture::markedLines(m_window.upper(), kLinkedLine).isEmpty());
  QVERIFY(!TWindowFixture::markedLines(m_window.lower(), kNoteSymbol).isEmpty());
  QTest::qWait(100);
  const QImage sideBySide = m_window.form().grab().toImage();
  QCOMPARE(sideBySide.size(), m_window.form().size() * m_window.form().devicePixelRatio());

  m_window.action("ViewProblems").trigger();
  QTreeView& view = m_window.problems();
  QVERIFY(view.model()->rowCount() > 3);
  const QModelIndex note = view.model()->index(3, 0);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(note).center());
  QTest::qWait(100);
  const QImage problems = m_window.form().grab().toImage();
  if (folder.isEmpty()) return;
  QVERIFY(sideBySide.save(QDir(folder).filePath("screenshot.png")));
  QVERIFY(problems.save(QDir(folder).filePath("screenshot-problems.png")));
}

QTEST_MAIN(TWindowViewTest)
#include "window_view_test.moc"
