// The converter window on Qt's offscreen platform: design, conversions,
// errors that point at their line, manual-work markers, notes, layout and
// splitter, margins and fonts, keys, status bar and highlighting.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <Qsci/qscilexerjavascript.h>

#include "ButtonPanel.h"
#include "EditorSetup.h"
#include "ErrorReport.h"
#include "NoteMarks.h"
#include "PelmoraVBLexer.h"
#include "StatusText.h"
#include "window_fixture.h"

namespace {

QString repeatLines(const QString& line, int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines.append(line);
  return lines.join('\n');
}

// "x = a0 + a1 + ... + a79": more look-aheads than the limit, each few
// enough between two tokens.
QString longSum() {
  QStringList names;
  for (int i = 0; i < 80; ++i) names.append(QStringLiteral("a%1").arg(i));
  return "x = " + names.join(" + ");
}

// A module of 1,000 lines whose If at line 12 is never closed.
QString moduleWithOpenIf() {
  QStringList lines;
  for (int i = 1; i <= 1000; ++i) {
    if (i == 1) lines.append("Sub Main()");
    else if (i == 12) lines.append("  If total > 0 Then");
    else if (i == 1000) lines.append("End Sub");
    else lines.append(QStringLiteral("  total = total + %1").arg(i));
  }
  return lines.join('\n');
}

int zoomOf(QsciScintilla& editor) {
  return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETZOOM));
}

}  // namespace

class TWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { useTemporarySettings(m_settingsFolder); }
  void init() { m_window.open(); }
  void cleanup() { m_window.close(); }

  void design();
  void conversions_data();
  void conversions();
  void earlierConversionHasNoInfluence();
  void convertingTwiceGivesSameText();
  void errors_data();
  void errors();
  void errorPointsAtItsLine();
  void errorMarksGoWithAnEditOfTheirLine();
  void longLineErrorBox();
  void errorText_data();
  void errorText();
  void manualWorkLinesAreMarked();
  void notesAreShown();
  void notesCanBeHidden();
  void resize_data();
  void resize();
  void buttonCentred_data();
  void buttonCentred();
  void splitter();
  void minimumSize();
  void lineNumberMargins();
  void oneFontSize();
  void zoom_data();
  void zoom();
  void ctrlWheelZoomsBoth();
  void altFOpensFileMenu();
  void accessKeysDiffer();
  void focusOrder();
  void ctrlReturnConverts_data();
  void ctrlReturnConverts();
  void statusAfterConversion();
  void statusText();
  void cursorPosition();
  void visualBasicHighlighting_data();
  void visualBasicHighlighting();

 private:
  QTemporaryDir m_settingsFolder;
  TWindowFixture m_window;
};

// At the first start: side by side, VBA left, on a screen of 1366 x 768,
// each editor wide enough for a line with the manual marker.
void TWindowTest::design() {
  QCOMPARE(m_window.form().windowTitle(), QString("Pelmora Converter 0.9.0"));
  QCOMPARE(m_window.form().pos(), QPoint(0, 0));
  const QRect screen = m_window.form().screen()->availableGeometry();
  QCOMPARE(screen.size(), QSize(1366, 768));
  QVERIFY(screen.contains(m_window.form().frameGeometry()));
  QCOMPARE(m_window.panel("Panel3").height(), 73);
  QCOMPARE(m_window.splitter().orientation(), Qt::Horizontal);
  QCOMPARE(m_window.splitter().widget(0), &m_window.panel("Panel1"));
  const QList<int> widths = m_window.splitter().sizes();
  QVERIFY2(std::abs(widths[0] - widths[1]) <= 1, qPrintable(QStringLiteral("%1 %2").arg(widths[0]).arg(widths[1])));
  // A statement of 27 characters, indented and commented out, with the
  // marker after it.
  const QString markerLine = "    // " + QString(27, 'x') + "; // <<<!!! Manual modification necessary!";
  QCOMPARE(markerLine.size(), TConverterWindow::kMarkerLineColumns);
  QsciScintilla& lower = m_window.lower();
  int margins = 0;
  for (int margin = 0; margin < lower.margins(); ++margin) margins += lower.marginWidth(margin);
  const auto text = lower.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT,
                                        markerLine.toUtf8().constData());
  QVERIFY2(margins + text < lower.viewport()->width(),
           qPrintable(QStringLiteral("%1 + %2 in %3").arg(margins).arg(text).arg(lower.viewport()->width())));
  QCOMPARE(m_window.button().text(), QString("Convert"));
  QVERIFY(m_window.button().font().bold());
  // Where the design puts it, in the wider panel.
  QCOMPARE(m_window.button().geometry(), TButtonPanel::buttonGeometry(m_window.panel("Panel3").width()));
  QCOMPARE(m_window.button().size(), QSize(185, 49));
  // Empty editors with grey hints that are no text of theirs.
  QCOMPARE(m_window.upper().text(), QString());
  QCOMPARE(m_window.lower().text(), QString());
  QVERIFY(m_window.form().findChild<QLabel*>("SourceHint")->isVisible());
  QVERIFY(m_window.form().findChild<QLabel*>("OutputHint")->isVisible());
  QVERIFY(qobject_cast<TPelmoraVBLexer*>(m_window.upper().lexer()));
  QVERIFY(qobject_cast<QsciLexerJavaScript*>(m_window.lower().lexer()));
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()}) {
    QCOMPARE(editor->marginType(kNumberMargin), QsciScintilla::NumberMargin);
    QVERIFY(editor->marginWidth(kNumberMargin) > 0);
  }
  QStringList menus;
  for (const QAction* menu : m_window.form().menuBar()->actions()) menus.append(menu->text());
  QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Convert", "&Help"}));
}

void TWindowTest::conversions_data() {
  QTest::addColumn<QString>("vba");
  QTest::addColumn<QString>("js");
  QTest::newRow("empty") << "" << "";
  QTest::newRow("blank lines only") << "\n  \n" << "";
  QTest::newRow("LF line ends") << "x = 1\nFoo\n" << "x = 1;\nFoo();";
  QTest::newRow("CR LF line ends") << "x = 1\r\nFoo\r\n" << "x = 1;\nFoo();";
  QTest::newRow("CR line ends") << "x = 1\rFoo" << "x = 1;\nFoo();";
  QTest::newRow("comment") << "x = 1 ' one" << "x = 1; // one";
  QTest::newRow("non-ASCII") << "s = \"Grüße\" & t" << "s = \"Grüße\" + t;";
  QTest::newRow("block") << "Sub Demo()\n  Foo\nEnd Sub" << "function Demo() {\n  Foo();\n}";
  QTest::newRow("long line") << longSum() << longSum() + ";";
}

void TWindowTest::conversions() {
  QFETCH(QString, vba);
  QFETCH(QString, js);
  m_window.convert(vba);
  QCOMPARE(m_window.lower().text(), js);
  QCOMPARE(m_window.upper().text(), vba);
  QVERIFY(m_window.m_lstErrors.isEmpty());
}

void TWindowTest::earlierConversionHasNoInfluence() {
  m_window.convert("Dim a(3)");
  QCOMPARE(m_window.lower().text(), QString("var a = new Array(3);"));
  // "a" was an array only in the earlier source.
  m_window.convert("x = a(1)");
  QCOMPARE(m_window.lower().text(), QString("x = a(1);"));
}

void TWindowTest::convertingTwiceGivesSameText() {
  m_window.convert("Sub Demo(n)\n  For i = 1 To n\n    Total = Total + i ' sum\n  Next\nEnd Sub");
  const QString first = m_window.lower().text();
  QVERIFY(first.contains("for ("));
  m_window.clickConvert();
  QCOMPARE(m_window.lower().text(), first);
}

void TWindowTest::errors_data() {
  QTest::addColumn<QString>("vba");
  QTest::addColumn<QString>("message");
  QTest::newRow("open block") << "x = 1\nWhile x > 0\n  x = x - 1"
                              << "Unexpected end of file, line (EOF)\n\nAt line 3.\n"
                                 "The While opened at line 2 is not closed.";
  QTest::newRow("nesting") << repeatLines("If x Then", 300) << "Nesting too deep.\n\nAt line 257.";
  QTest::newRow("look-ahead") << "Select Case x\n" + longSum() + "\nEnd Select"
                              << "Looping because of illegal input: " + longSum().left(200) +
                                     QString::fromUtf8("\u2026.\n\nAt line 2.");
  QTest::newRow("continuation") << "x = 1\n\nx = 1 + _"
                                << "Line continuation at end of source.\n\nAt line 3.";
  QTest::newRow("unknown token") << QString::fromUtf8("x = 1 \u2028 + 2")
                                 << QString::fromUtf8("Unknown Token, can't parse: \u2028 + 2.\n\nAt line 1.");
}

void TWindowTest::errors() {
  QFETCH(QString, vba);
  QFETCH(QString, message);
  m_window.convert("VisualBasic");
  QCOMPARE(m_window.lower().text(), QString("VisualBasic();"));

  m_window.convert(vba);
  QCOMPARE(m_window.lower().text(), QString());
  // In the problems list, brought into view; no box.
  QCOMPARE(m_window.errorReport(), message);
  QVERIFY(m_window.problemsDock().isVisible());
  QCOMPARE(m_window.m_lstErrors, QStringList());

  // The window goes on working.
  m_window.convert("VisualBasic");
  QCOMPARE(m_window.lower().text(), QString("VisualBasic();"));
  QCOMPARE(m_window.errorReport(), QString());
}

// A block left open is blamed on the line that opened it, not on the end.
void TWindowTest::errorPointsAtItsLine() {
  m_window.convert(moduleWithOpenIf());
  QCOMPARE(m_window.errorReport(), QString("Unexpected end of file, line (EOF)\n\nAt line 1000.\n"
                                           "The If opened at line 12 is not closed."));
  QCOMPARE(m_window.problemRows(),
           QStringList{QString::fromUtf8("Error | 12 | Unexpected end of file, line (EOF) \u2013 The If opened at "
                                         "line 12 is not closed.")});
  QCOMPARE(m_window.label("ConversionStatus").text(), QString("Conversion failed at line 12"));
  QsciScintilla& upper = m_window.upper();
  QCOMPARE(TWindowFixture::cursorLine(upper), 11);
  QVERIFY(upper.hasFocus());
  const int first = upper.firstVisibleLine();
  const auto visible = static_cast<int>(upper.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
  QVERIFY2(first <= 11 && 11 < first + visible, qPrintable(QString::number(first)));
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorSymbol), QList<int>{11});
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorLine), QList<int>{11});
  // The symbols show in a margin of their own.
  QVERIFY(upper.marginWidth(kSymbolMargin) > 0);
  QVERIFY(upper.marginMarkerMask(kSymbolMargin) & (1 << kErrorSymbol));

  // The next conversion clears the marks.
  upper.setText(upper.text().replace("  If total > 0 Then", "  total = 0"));
  m_window.clickConvert();
  QCOMPARE(m_window.errorReport(), QString());
  for (int marker : {kErrorSymbol, kErrorLine})
    QVERIFY(TWindowFixture::markedLines(upper, marker).isEmpty());
}

void TWindowTest::errorMarksGoWithAnEditOfTheirLine() {
  const QString vba = "Sub S()\n  If a Then\n    x = 1\n  y = 2\nEnd Sub";
  m_window.convert(vba);
  QsciScintilla& upper = m_window.upper();
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorLine), QList<int>{1});
  // Typing on another line keeps the marks, and they move with their line.
  upper.setCursorPosition(0, 0);
  QTest::keyClicks(&upper, "' s");
  QTest::keyClick(&upper, Qt::Key_Return);
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorSymbol), QList<int>{2});
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorLine), QList<int>{2});
  // Typing on the marked line takes its marks away.
  upper.setCursorPosition(2, 11);
  QTest::keyClicks(&upper, " ' done");
  QVERIFY(TWindowFixture::markedLines(upper, kErrorSymbol).isEmpty());
  QVERIFY(TWindowFixture::markedLines(upper, kErrorLine).isEmpty());
  // Deleting the marked line does too.
  m_window.convert(vba);
  QCOMPARE(TWindowFixture::markedLines(upper, kErrorLine), QList<int>{1});
  upper.setSelection(1, 0, 2, 0);
  upper.removeSelectedText();
  QVERIFY(TWindowFixture::markedLines(upper, kErrorSymbol).isEmpty());
  QVERIFY(TWindowFixture::markedLines(upper, kErrorLine).isEmpty());
}

// A 268 KB line that the converter gives up on (a brace list never
// closed), quoting it in the message: the box quotes its first 200
// characters and fits on the screen.
void TWindowTest::longLineErrorBox() {
  QStringList names;
  for (int i = 0; i < 34000; ++i) names.append(QStringLiteral("a%1").arg(i));
  const QString line = "Dim k() = {" + names.join(" , ");
  QVERIFY(line.size() > 268 * 1024);
  m_window.convert(line);
  const QString text = m_window.errorReport();
  const qsizetype quoted = text.indexOf(line.left(200));
  QVERIFY2(quoted > 0, qPrintable(text.left(300)));
  QCOMPARE(text.mid(quoted + 200, 1), QString::fromUtf8("\u2026"));
  QVERIFY(text.endsWith("\n\nAt line 1."));
  QVERIFY(text.size() < 400);

  const std::unique_ptr<QMessageBox> box = makeErrorBox(&m_window.form(), "Pelmora", text);
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  const QRect screen = box->screen()->availableGeometry();
  QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
           qPrintable(QStringLiteral("%1 x %2").arg(box->width()).arg(box->height())));
  QCOMPARE(m_window.upper().text(), line);
  QCOMPARE(TWindowFixture::markedLines(m_window.upper(), kErrorLine), QList<int>{0});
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
  QCOMPARE(::errorText(message.toStdString()), shown);
}

void TWindowTest::manualWorkLinesAreMarked() {
  m_window.convert(
      "End If\n"            // manual-modification line
      "x = 1\n"
      "Dim a(2 ^ 3)\n"      // exponent marker without its parentheses
      "ReDim b(2 ^ 3)\n"    // exponent marker
      "Sub S()\n"
      "  Exit Property\n"   // "; // BUG"
      "End Sub");
  QsciScintilla& lower = m_window.lower();
  const QList<bool> marked = {true, false, true, true, false, true, false};
  QCOMPARE(lower.lines(), marked.size());
  for (int i = 0; i < marked.size(); ++i)
    QVERIFY2((lower.markersAtLine(i) != 0) == marked[i], qPrintable(lower.text(i)));

  // Marks belong to one result only.
  m_window.convert("VisualBasic");
  QCOMPARE(lower.markersAtLine(0), 0u);
  m_window.convert("End If");
  m_window.convert("While x > 0");
  QCOMPARE(lower.markersAtLine(0), 0u);
}

void TWindowTest::notesAreShown() {
  m_window.convert("x = a \\ b\ny = 1\nz = c Mod d: w = a Or 4");
  QsciScintilla& lower = m_window.lower();
  QCOMPARE(TWindowFixture::markedLines(lower, kNoteSymbol), QList<int>({0, 2, 3}));
  QVERIFY(lower.marginMarkerMask(kSymbolMargin) & (1 << kNoteSymbol));
  QVERIFY(lower.annotationDisplay() != QsciScintilla::AnnotationHidden);
  // Each sentence under its line, in lines short enough to read.
  QCOMPARE(lower.annotation(0),
           QString("VBA's \\ divides whole numbers and drops the remainder (7 \\ 2 is 3); the\n"
                   "/ written here keeps the fraction (3.5)."));
  QCOMPARE(lower.annotation(1), QString());
  QVERIFY2(lower.annotation(2).startsWith("VBA's Mod rounds"), qPrintable(lower.annotation(2)));
  QVERIFY2(lower.annotation(3).startsWith("VBA's Or works bit by bit"), qPrintable(lower.annotation(3)));
  for (int line : {0, 2, 3})
    for (const QString& part : lower.annotation(line).split('\n'))
      QVERIFY2(part.size() <= TNoteMarks::kWidth, qPrintable(part));
  QVERIFY2(m_window.label("ConversionStatus").text().contains(QString::fromUtf8("· 3 notes ·")),
           qPrintable(m_window.label("ConversionStatus").text()));
  // The lines of the text are the JavaScript's alone.
  QCOMPARE(lower.lines(), 4);

  // Several notes of one line stand one under the other.
  m_window.convert("x = a \\ b Mod c");
  const QStringList parts = lower.annotation(0).split('\n');
  QVERIFY(parts.size() > 2);
  QVERIFY(parts[0].startsWith("VBA's \\"));
  QVERIFY(std::any_of(parts.begin(), parts.end(),
                      [](const QString& part) { return part.startsWith("VBA's Mod"); }));

  // Notes belong to one result only, and a failed conversion has none.
  m_window.convert("x = 1");
  QCOMPARE(TWindowFixture::markedLines(lower, kNoteSymbol), QList<int>());
  QCOMPARE(lower.annotation(0), QString());
  m_window.convert("x = a \\ b");
  m_window.convert("x = a \\ b\nWhile x > 0");
  QCOMPARE(TWindowFixture::markedLines(lower, kNoteSymbol), QList<int>());
  QCOMPARE(lower.annotation(0), QString());
}

void TWindowTest::notesCanBeHidden() {
  QAction& show = m_window.action("ViewShowNotes");
  QVERIFY(show.isCheckable());
  QVERIFY(show.isChecked());
  m_window.convert("x = a \\ b");
  QsciScintilla& lower = m_window.lower();

  show.trigger();
  QVERIFY(!show.isChecked());
  QCOMPARE(lower.annotationDisplay(), QsciScintilla::AnnotationHidden);
  QVERIFY(!(lower.marginMarkerMask(kSymbolMargin) & (1 << kNoteSymbol)));
  QVERIFY(lower.marginMarkerMask(kSymbolMargin) & (1 << kManualSymbol));
  QVERIFY(!m_window.action("ViewNextNote").isEnabled());
  QVERIFY(!m_window.action("ViewPreviousNote").isEnabled());
  // Hidden, they are still counted and come with every conversion.
  m_window.convert("x = a Mod b");
  QVERIFY(m_window.label("ConversionStatus").text().contains(QString::fromUtf8("· 1 note ·")));
  QVERIFY(lower.annotation(0).startsWith("VBA's Mod"));

  show.trigger();
  QVERIFY(lower.annotationDisplay() != QsciScintilla::AnnotationHidden);
  QVERIFY(lower.marginMarkerMask(kSymbolMargin) & (1 << kNoteSymbol));
  QVERIFY(m_window.action("ViewNextNote").isEnabled());
}

void TWindowTest::resize_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("larger") << QSize(1000, 900);
  QTest::newRow("smaller") << QSize(500, 600);
  QTest::newRow("narrow and tall") << QSize(330, 1200);
}

// The button panel and the upper editor keep their heights; the lower
// editor takes the rest; both follow the width.
void TWindowTest::resize() {
  QFETCH(QSize, size);
  m_window.chooseTopAndBottom();
  m_window.form().resize(size);
  QTRY_COMPARE(m_window.form().size(), size);
  QWidget& client = m_window.clientArea();
  const int width = client.width();
  auto placed = [&client](QWidget& widget) { return QRect(widget.mapTo(&client, QPoint(0, 0)), widget.size()); };
  QCOMPARE(placed(m_window.panel("Panel3")), QRect(0, 0, width, 73));
  QCOMPARE(placed(m_window.panel("Panel1")), QRect(0, 73, width, 321));
  QCOMPARE(placed(m_window.panel("Panel2")), QRect(0, 394, width, client.height() - 394));
  // Each editor fills its panel below the panel's caption.
  for (const char* name : {"Panel1", "Panel2"}) {
    QFrame& panel = m_window.panel(name);
    QsciScintilla& editor = *panel.findChild<QsciScintilla*>();
    const int top = panel.findChild<QLabel*>()->geometry().bottom() + 1;
    QCOMPARE(editor.geometry(), QRect(1, top, panel.width() - 2, panel.height() - 1 - top));
  }
}

void TWindowTest::buttonCentred_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("designed") << 679;
  QTest::newRow("wide") << 1300;
  QTest::newRow("narrowest") << 0;
}

void TWindowTest::buttonCentred() {
  QFETCH(int, width);
  m_window.form().resize(width, m_window.form().height());
  QTRY_COMPARE(m_window.form().width(), std::max(width, m_window.form().minimumWidth()));
  const QRect panel = m_window.panel("Panel3").rect();
  const QRect button = m_window.button().geometry();
  QCOMPARE(button.size(), QSize(185, 49));
  QCOMPARE(button.top(), 18);
  QVERIFY(panel.contains(button));
  // Where designed at the designed width; everywhere within a few pixels of
  // the middle.
  if (width == 679) QCOMPARE(button.left(), 240);
  QVERIFY2(std::abs(button.center().x() - panel.center().x()) <= 8,
           qPrintable(QStringLiteral("button %1, panel %2").arg(button.center().x()).arg(panel.center().x())));
  QCOMPARE(TButtonPanel::buttonGeometry(679), QRect(240, 18, 185, 49));
}

void TWindowTest::splitter() {
  m_window.chooseTopAndBottom();
  m_window.form().resize(m_window.form().width(), 741 + m_window.form().height() - m_window.clientArea().height());
  QTRY_COMPARE(m_window.clientArea().height(), 741);
  QSplitter& splitter = m_window.splitter();
  QCOMPARE(splitter.orientation(), Qt::Vertical);
  QCOMPARE(splitter.sizes(), QList<int>({321, 347}));
  QCOMPARE(splitter.widget(0), &m_window.panel("Panel1"));
  QCOMPARE(splitter.widget(1), &m_window.panel("Panel2"));

  // Dragging the handle between the panels moves the border.
  QSplitterHandle* handle = splitter.handle(1);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, -100)),
                   handle->mapToGlobal(QPointF(grip + QPoint(0, -100))), Qt::LeftButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, -100));
  const QList<int> dragged = splitter.sizes();
  QVERIFY2(std::abs(dragged[0] - 221) <= 2, qPrintable(QString::number(dragged[0])));
  QCOMPARE(dragged[0] + dragged[1], 668);

  // The window's height goes to the lower editor only.
  m_window.form().resize(m_window.form().width(), m_window.form().height() + 100);
  QTRY_COMPARE(splitter.sizes(), QList<int>({dragged[0], dragged[1] + 100}));

  // Neither editor can be squeezed away.
  splitter.setSizes({0, 1000});
  QVERIFY(splitter.sizes()[0] >= m_window.panel("Panel1").minimumHeight());
  splitter.setSizes({1000, 0});
  QVERIFY(splitter.sizes()[1] >= m_window.panel("Panel2").minimumHeight());
}

void TWindowTest::minimumSize() {
  m_window.form().resize(1, 1);
  QTRY_COMPARE(m_window.form().size(), m_window.form().minimumSize());
  QVERIFY(m_window.form().minimumWidth() > 185);
  // The button whole and usable.
  const QRect button = m_window.button().geometry();
  QVERIFY(m_window.panel("Panel3").rect().contains(button));
  m_window.upper().setText("VisualBasic");
  m_window.clickConvert();
  QCOMPARE(m_window.lower().text(), QString("VisualBasic();"));
  // At least four lines of each editor in view.
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()}) {
    editor->setText(repeatLines("x = 1", 50));
    const auto lines = editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    QVERIFY2(lines >= 4, qPrintable(QString::number(lines)));
  }
}

void TWindowTest::lineNumberMargins() {
  QsciScintilla& upper = m_window.upper();
  QsciScintilla& lower = m_window.lower();
  auto numberWidth = [](QsciScintilla& editor, const char* number) {
    return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                                 QsciScintillaBase::STYLE_LINENUMBER, number));
  };
  const int narrow = upper.marginWidth(kNumberMargin);
  m_window.convert(repeatLines("x = 1", 12000));
  QCOMPARE(lower.lines(), 12000);
  for (QsciScintilla* editor : {&upper, &lower}) {
    // Room for "12000" and the margin's padding.
    QVERIFY(editor->marginWidth(kNumberMargin) > numberWidth(*editor, "12000") + 3);
    QVERIFY(editor->marginWidth(kNumberMargin) > narrow);
  }
  // Zoomed in, the margin grows with the digits.
  const int unzoomed = upper.marginWidth(kNumberMargin);
  m_window.action("ViewZoomIn").trigger();
  m_window.action("ViewZoomIn").trigger();
  m_window.action("ViewZoomIn").trigger();
  for (QsciScintilla* editor : {&upper, &lower}) {
    QVERIFY(editor->marginWidth(kNumberMargin) > numberWidth(*editor, "12000") + 3);
  }
  QVERIFY(upper.marginWidth(kNumberMargin) > unzoomed);
  // A short text again, a narrow margin again.
  m_window.action("ViewZoomReset").trigger();
  m_window.convert("x = 1");
  QCOMPARE(lower.marginWidth(kNumberMargin), narrow);
}

void TWindowTest::oneFontSize() {
  QList<int> sizes;
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()}) {
    QsciLexer& lexer = *editor->lexer();
    for (int style = 0; style < 128; ++style) {
      if (lexer.description(style).isEmpty()) continue;
      sizes.append(lexer.font(style).pointSize());
    }
  }
  QVERIFY(!sizes.isEmpty());
  QCOMPARE(sizes.count(sizes.front()), sizes.size());
}

void TWindowTest::zoom_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<int>("zoom");
  QTest::newRow("Ctrl+Plus") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 1;
  QTest::newRow("Ctrl+=") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 1;
  QTest::newRow("Ctrl+Minus") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << -1;
}

// Zoom keys zoom both editors and type nothing, whichever editor has the focus.
void TWindowTest::zoom() {
  QFETCH(QKeySequence, keys);
  QFETCH(int, zoom);
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()}) {
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    const QString text = editor->text();
    QTest::keySequence(editor, keys);
    QCOMPARE(editor->text(), text);
    QCOMPARE(zoomOf(m_window.upper()), zoom);
    QCOMPARE(zoomOf(m_window.lower()), zoom);
    QTest::keySequence(editor, QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(zoomOf(m_window.upper()), 0);
    QCOMPARE(zoomOf(m_window.lower()), 0);
  }
}

void TWindowTest::ctrlWheelZoomsBoth() {
  QWidget* viewport = m_window.lower().viewport();
  const QPointF at = viewport->rect().center();
  QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  QCOMPARE(zoomOf(m_window.upper()), 1);
  QCOMPARE(zoomOf(m_window.lower()), 1);
  // An editor zoomed by its own command takes the other along.
  m_window.upper().zoomTo(4);
  QCOMPARE(zoomOf(m_window.lower()), 4);
}

void TWindowTest::altFOpensFileMenu() {
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  m_window.upper().setFocus();
  QTRY_VERIFY(m_window.upper().hasFocus());
  QTest::keyClick(&m_window.upper(), Qt::Key_F, Qt::AltModifier);
  QMenu& file = *m_window.form().findChild<QMenu*>("FileMenu");
  QTRY_VERIFY(file.isVisible());
  QCOMPARE(m_window.upper().text(), QString());
  file.close();
}

// Within a menu, a letter reaches one item.
void TWindowTest::accessKeysDiffer() {
  for (const QAction* menu : m_window.form().menuBar()->actions()) {
    QSet<QChar> keys;
    for (const QAction* item : menu->menu()->actions()) {
      const QString text = item->text();
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar key = text.at(amp + 1).toLower();
      QVERIFY2(!keys.contains(key), qPrintable(menu->text() + ": " + text));
      keys.insert(key);
    }
  }
}

void TWindowTest::focusOrder() {
  auto nextStop = [](QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
    return widget;
  };
  QCOMPARE(nextStop(&m_window.upper()), &m_window.lower());
  QCOMPARE(nextStop(&m_window.lower()), &m_window.button());
  QCOMPARE(nextStop(&m_window.button()), &m_window.upper());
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
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  m_window.upper().setText("Foo");
  m_window.upper().setFocus();
  QTRY_VERIFY(m_window.upper().hasFocus());
  QTest::keyClick(&m_window.upper(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(!m_window.form().isWaitingForTyping());
  m_window.settle();
  QCOMPARE(m_window.lower().text(), QString("Foo();"));
  QCOMPARE(m_window.upper().text(), QString("Foo"));
}

void TWindowTest::statusAfterConversion() {
  QLabel& status = m_window.label("ConversionStatus");
  m_window.convert("Sub S()\n  End If\n  Resume Next\n  x = 1\nEnd Sub\n");
  static const QRegularExpression kSummary(QString::fromUtf8(
      "^Converted 5 lines in \\d+ ms · 2 lines need manual work · 0 notes · 5 lines of JavaScript$"));
  QVERIFY2(kSummary.match(status.text()).hasMatch(), qPrintable(status.text()));

  m_window.convert("x = 1\nIf a Then");
  QCOMPARE(status.text(), QString("Conversion failed at line 2"));
}

void TWindowTest::statusText() {
  QCOMPARE(conversionSummary(1031, 1187, 14, 23, 5),
           QString::fromUtf8("Converted 1,031 lines in 14 ms · 23 lines need manual work · "
                             "5 notes · 1,187 lines of JavaScript"));
  QCOMPARE(conversionSummary(1, 1, 0, 1, 1),
           QString::fromUtf8("Converted 1 line in 0 ms · 1 line needs manual work · 1 note · "
                             "1 line of JavaScript"));
  QCOMPARE(conversionSummary(1234567, 0, 1500, 0, 2345),
           QString::fromUtf8("Converted 1,234,567 lines in 1500 ms · 0 lines need manual work · "
                             "2,345 notes · 0 lines of JavaScript"));
  QCOMPARE(failureSummary(0), QString("Conversion failed"));
  QCOMPARE(cursorText(12, 5), QString("Line 12, Column 5"));
}

void TWindowTest::cursorPosition() {
  QLabel& cursor = m_window.label("CursorStatus");
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  m_window.convert("x = 1\nFoo a, b\ny = 2");
  QsciScintilla& upper = m_window.upper();
  QsciScintilla& lower = m_window.lower();
  upper.setFocus();
  QTRY_VERIFY(upper.hasFocus());
  upper.setCursorPosition(1, 4);
  QTRY_COMPARE(cursor.text(), QString("Line 2, Column 5"));
  // The editor without the focus moves its cursor unseen.
  lower.setCursorPosition(2, 1);
  QTest::qWait(50);
  QCOMPARE(cursor.text(), QString("Line 2, Column 5"));
  lower.setFocus();
  QTRY_COMPARE(cursor.text(), QString("Line 3, Column 2"));
  QTest::keyClick(&lower, Qt::Key_End);
  QTRY_COMPARE(cursor.text(), QString("Line 3, Column 7"));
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
  QsciScintilla& upper = m_window.upper();
  upper.setText(line);
  upper.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
  const QByteArray bytes = line.toUtf8();
  const qsizetype first = bytes.indexOf(word.toUtf8());
  QVERIFY(first >= 0);
  const qsizetype last = first + word.toUtf8().size() - 1;
  for (qsizetype pos : {first, last}) {
    const long got = upper.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos));
    QCOMPARE(got, long(style));
  }
}

QTEST_MAIN(TWindowTest)
#include "window_test.moc"
