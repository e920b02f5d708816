// Nothing lost, nothing stale, never frozen: the question about unsaved
// VBA, saving the VBA as its file was written, JavaScript that is out of date
// or failed refused for export, a file changed by another program, UTF-16
// modules, conversion as the user types, and a large module converted while
// the window keeps answering.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "EditorSetup.h"
#include "window_fixture.h"

namespace {

// Presses the box's button with the text.
void press(QWidget& modal, const QString& text) {
  auto& box = dynamic_cast<QMessageBox&>(modal);
  for (QAbstractButton* button : box.buttons())
    if (button->text().remove(QLatin1Char('&')) == text) return button->click();
  qFatal("no button %s", qPrintable(text));
}

// A class module as the VBA editor exports it: Windows-1252, CRLF, a
// designer header.
const QByteArray kClassModule =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n"
    "Attribute VB_Name = \"Grid\"\r\n"
    "' Price in \x80\r\n"
    "rowCount = 12\r\n";

// Sums whose conversion takes a while: about 5 MB.
QByteArray largeModule() {
  QByteArray line = "total = a0";
  for (int i = 1; i < 40; ++i) line += " + a" + QByteArray::number(i);
  line += "\r\n";
  QByteArray module;
  while (module.size() < 5 * 1024 * 1024) module += line;
  return module;
}

}  // namespace

class TWindowEditsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { useTemporarySettings(m_settingsFolder); }
  void init() { m_window.open(); }
  void cleanup() { m_window.close(); }

  void closingAsksAboutUnsavedVba();
  void openingAnotherFileAsks();
  void saveWritesTheVbaAsItsFileWasWritten();
  void staleJavaScriptIsNotExported();
  void failedJavaScriptIsNotExported();
  void fileChangedOnDiskIsOfferedForReload();
  void utf16Modules_data();
  void utf16Modules();
  void convertsAsTheUserTypes();
  void largeModuleKeepsTheWindowAnswering();
  void f8ShowsBothSides();
  void cursorLinksTheLines();
  void keysMoveBetweenThePanes_data();
  void keysMoveBetweenThePanes();
  void editMenuActsOnTheFocusedPane();

 private:
  QTemporaryDir m_settingsFolder;
  QTemporaryDir m_files;
  TWindowFixture m_window;
};

void TWindowEditsTest::closingAsksAboutUnsavedVba() {
  QTest::keyClicks(&m_window.upper(), "x = 1");
  QVERIFY(m_window.form().windowTitle().startsWith("*"));
  QString question;
  QVERIFY(answerModal([this] { m_window.form().close(); }, [&question](QWidget& modal) {
    question = dynamic_cast<QMessageBox&>(modal).text();
    press(modal, "Cancel");
  }));
  QCOMPARE(question, QString("Save changes to the VBA?"));
  QVERIFY(m_window.form().isVisible());
  QCOMPARE(m_window.upper().text(), QString("x = 1"));

  QVERIFY(answerModal([this] { m_window.form().close(); }, [](QWidget& modal) { press(modal, "Discard"); }));
  QVERIFY(!m_window.form().isVisible());
}

void TWindowEditsTest::openingAnotherFileAsks() {
  const QString first = writeFile(m_files, "First.bas", "x = 1\r\n");
  const QString second = writeFile(m_files, "Second.bas", "y = 2\r\n");
  QVERIFY(m_window.form().openFile(first));
  m_window.settle();
  QTest::keyClicks(&m_window.upper(), "' mine");
  QVERIFY(answerModal([&] { QVERIFY(!m_window.form().openFile(second)); },
                      [](QWidget& modal) { press(modal, "Cancel"); }));
  QCOMPARE(m_window.upper().text(), QString("' minex = 1"));
  // Save writes the edit, then the other file opens.
  QVERIFY(answerModal([&] { QVERIFY(m_window.form().openFile(second)); },
                      [](QWidget& modal) { press(modal, "Save"); }));
  QCOMPARE(readFile(first), QByteArray("' minex = 1\r\n"));
  QCOMPARE(m_window.upper().text(), QString("y = 2"));
}

void TWindowEditsTest::saveWritesTheVbaAsItsFileWasWritten() {
  const QString path = writeFile(m_files, "Grid.cls", kClassModule);
  QVERIFY(m_window.form().openFile(path));
  m_window.settle();
  QCOMPARE(m_window.form().windowTitle(), QString("Grid.cls - Pelmora Converter 0.9.0"));
  m_window.upper().setCursorPosition(2, 13);
  QTest::keyClick(&m_window.upper(), Qt::Key_Backspace);
  QTest::keyClicks(&m_window.upper(), "4");
  QCOMPARE(m_window.form().windowTitle(), QString("Grid.cls* - Pelmora Converter 0.9.0"));
  QVERIFY(m_window.label("SourceCaption").text().contains("modified"));

  m_window.action("FileSave").trigger();
  QByteArray expected = kClassModule;
  expected.replace("rowCount = 12", "rowCount = 14");
  QCOMPARE(readFile(path), expected);
  QCOMPARE(m_window.form().windowTitle(), QString("Grid.cls - Pelmora Converter 0.9.0"));
  QVERIFY(!m_window.label("SourceCaption").text().contains("modified"));
  QCOMPARE(m_window.m_lstErrors, QStringList());

  // A character that Windows-1252 lacks: the file becomes UTF-8.
  m_window.upper().append(QString::fromUtf8("' \u2192"));
  QVERIFY(m_window.form().saveSource(path));
  QVERIFY(readFile(path).endsWith("' \xE2\x86\x92\r\n"));
}

void TWindowEditsTest::staleJavaScriptIsNotExported() {
  const QString target = m_files.filePath("Stale.js");
  m_window.convert("rowCount = 12");
  m_window.upper().setText("rowCount = 24");
  QVERIFY(m_window.label("OutputCaption").text().contains("out of date"));
  QVERIFY(!m_window.form().exportJavaScript(target));
  QCOMPARE(m_window.m_lstErrors.size(), 1);
  QVERIFY(m_window.m_lstErrors[0].contains("out of date"));
  QVERIFY(!QFile::exists(target));

  m_window.settle();
  QVERIFY(m_window.form().isOutputCurrent());
  QVERIFY(m_window.form().exportJavaScript(target));
  QCOMPARE(readFile(target), QByteArray("rowCount = 24;\n"));
}

void TWindowEditsTest::failedJavaScriptIsNotExported() {
  const QString target = writeFile(m_files, "Good.js", "good();\n");
  m_window.convert("While x > 0");
  m_window.m_lstErrors.clear();
  QVERIFY(m_window.label("OutputCaption").text().contains("failed"));
  QVERIFY(!m_window.form().exportJavaScript(target));
  QCOMPARE(m_window.m_lstErrors.size(), 1);
  QVERIFY(m_window.m_lstErrors[0].contains("the conversion failed"));
  QCOMPARE(readFile(target), QByteArray("good();\n"));
}

void TWindowEditsTest::fileChangedOnDiskIsOfferedForReload() {
  const QString path = writeFile(m_files, "Shared.bas", "x = 1\r\n");
  QVERIFY(m_window.form().openFile(path));
  m_window.settle();
  QString question;
  QVERIFY(answerModal([&] {
    writeFile(m_files, "Shared.bas", "x = 2\r\n");
    QTest::qWait(1000);
  }, [&question](QWidget& modal) {
    question = dynamic_cast<QMessageBox&>(modal).text();
    press(modal, "Reload");
  }));
  QCOMPARE(question, QString("Shared.bas was changed by another program. Reload it?"));
  QCOMPARE(m_window.upper().text(), QString("x = 2"));
  m_window.settle();
  QCOMPARE(m_window.lower().text(), QString("x = 2;"));

  // The window's own save is no change by another program.
  m_window.upper().setText("x = 3");
  QVERIFY(!answerModal([&] {
    QVERIFY(m_window.form().saveSource(path));
    QTest::qWait(500);
  }, [](QWidget& modal) { press(modal, "Keep Mine"); }));
}

void TWindowEditsTest::utf16Modules_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("little endian") << QByteArray("\xFF\xFE" "s\0=\0\"\0\xE9\0\xAC\x20\"\0\r\0\n\0", 18);
  QTest::newRow("big endian") << QByteArray("\xFE\xFF" "\0s\0=\0\"\0\xE9\x20\xAC\0\"\0\r\0\n", 18);
}

// Read as the command line reads them, and saved back as they were.
void TWindowEditsTest::utf16Modules() {
  QFETCH(QByteArray, bytes);
  const QString path = writeFile(m_files, "Wide.bas", bytes);
  QVERIFY(m_window.form().openFile(path));
  m_window.settle();
  QCOMPARE(m_window.upper().text(), QString::fromUtf8("s=\"é€\""));
  QCOMPARE(m_window.lower().text(), QString::fromUtf8("s = \"é€\";"));
  QVERIFY(m_window.form().saveSource(path));
  QCOMPARE(readFile(path), bytes);
}

void TWindowEditsTest::convertsAsTheUserTypes() {
  m_window.upper().setFocus();
  QTest::keyClicks(&m_window.upper(), "x = 1");
  QVERIFY(m_window.form().isWaitingForTyping());
  QVERIFY(m_window.label("OutputCaption").text().contains("out of date"));
  QCOMPARE(m_window.lower().text(), QString());
  QTRY_COMPARE(m_window.lower().text(), QString("x = 1;"));
  QVERIFY(m_window.form().isOutputCurrent());
  QCOMPARE(m_window.label("OutputCaption").text(), QString("JavaScript"));
  // An error while typing marks its line and asks nothing.
  QTest::keyClick(&m_window.upper(), Qt::Key_Return);
  QTest::keyClicks(&m_window.upper(), "While x");
  m_window.settle();
  QVERIFY(m_window.label("OutputCaption").text().contains("failed"));
  QCOMPARE(m_window.m_lstErrors, QStringList());
  // The problems list has it, and stays out of the way.
  QVERIFY(m_window.errorReport().startsWith("Unexpected end of file"));
  QVERIFY(!m_window.problemsDock().isVisible());
  QCOMPARE(m_window.label("ConversionStatus").text(), QString("Conversion failed at line 2"));
}

// A timer on the interface thread keeps its pace while a large module is
// opened and converted again.
void TWindowEditsTest::largeModuleKeepsTheWindowAnswering() {
  const QString path = writeFile(m_files, "Large.bas", largeModule());
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longestGap = 0;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, clock.elapsed() - last);
    last = clock.elapsed();
  });
  QVERIFY(m_window.form().openFile(path));
  m_window.settle();
  QVERIFY(m_window.form().isOutputCurrent());

  clock.start();
  ticks.start(10);
  m_window.upper().setCursorPosition(0, 0);
  QTest::keyClicks(&m_window.upper(), "' ");
  QVERIFY(QTest::qWaitFor([&] { return m_window.form().isConverting(); }, 5000));
  QVERIFY(m_window.form().findChild<QProgressBar*>("BusySign") != nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(m_window.form().isOutputCurrent(), 60000);
  QTest::qWait(50);
  ticks.stop();
  QVERIFY2(longestGap <= 100, qPrintable(QString("longest gap %1 ms").arg(longestGap)));
  QVERIFY(m_window.lower().text().startsWith("// total"));
}

// The manual line in the JavaScript and the VBA line it came from, both
// tinted, both in view.
void TWindowEditsTest::f8ShowsBothSides() {
  QString vba;
  for (int i = 0; i < 200; ++i) vba += QString("x%1 = %1\n").arg(i);
  vba += "Sub S()\n  End If\nEnd Sub";
  m_window.convert(vba);
  m_window.lower().setCursorPosition(0, 0);
  m_window.upper().setFirstVisibleLine(0);
  m_window.action("ViewNextManual").trigger();
  QCOMPARE(TWindowFixture::cursorLine(m_window.lower()), 201);
  QTRY_COMPARE(TWindowFixture::markedLines(m_window.upper(), kLinkedLine), QList<int>{201});
  const int first = m_window.upper().firstVisibleLine();
  const auto visible = m_window.upper().SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  QVERIFY2(first > 0 && first <= 201 && 201 < first + visible, qPrintable(QString::number(first)));
}

void TWindowEditsTest::cursorLinksTheLines() {
  m_window.convert("x = 1\nIf a Then b = 1 Else b = 2\ny = 2");
  m_window.upper().setCursorPosition(1, 0);
  QTRY_COMPARE(TWindowFixture::markedLines(m_window.lower(), kLinkedLine), (QList<int>{1, 2, 3, 4, 5}));
  m_window.lower().setCursorPosition(6, 0);
  QTRY_COMPARE(TWindowFixture::markedLines(m_window.upper(), kLinkedLine), QList<int>{2});
  QCOMPARE(TWindowFixture::markedLines(m_window.lower(), kLinkedLine), QList<int>());
}

void TWindowEditsTest::keysMoveBetweenThePanes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier);
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
}

// And no key of them types anything.
void TWindowEditsTest::keysMoveBetweenThePanes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  m_window.upper().setFocus();
  QTRY_VERIFY(m_window.upper().hasFocus());
  QTest::keyClick(&m_window.upper(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(m_window.lower().hasFocus());
  QTest::keyClick(&m_window.lower(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(m_window.upper().hasFocus());
  QCOMPARE(m_window.upper().text(), QString());
  QCOMPARE(m_window.lower().text(), QString());
}

void TWindowEditsTest::editMenuActsOnTheFocusedPane() {
  m_window.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&m_window.form()));
  m_window.upper().setFocus();
  QTRY_VERIFY(m_window.upper().hasFocus());
  QTest::keyClicks(&m_window.upper(), "x = 1");
  m_window.action("EditSelectAll").trigger();
  m_window.action("EditCut").trigger();
  QCOMPARE(m_window.upper().text(), QString());
  m_window.action("EditUndo").trigger();
  QCOMPARE(m_window.upper().text(), QString("x = 1"));
  m_window.action("EditRedo").trigger();
  QCOMPARE(m_window.upper().text(), QString());
  m_window.action("EditPaste").trigger();
  m_window.action("EditPaste").trigger();
  QCOMPARE(m_window.upper().text(), QString("x = 1x = 1"));
}

QTEST_MAIN(TWindowEditsTest)
#include "window_edits_test.moc"
