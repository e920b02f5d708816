// The window's files on Qt's offscreen platform: opening and saving through
// the menu, a Windows-1252 class module with its designer header, drops, a
// file on the command line, bad input, recent files and remembered settings.
#include <QApplication>
#include <QListWidget>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <unistd.h>

#include "EditorSetup.h"
#include "ProgramStart.h"
#include "window_fixture.h"

namespace {

// A form module as the VBA editor exports it: Windows-1252, CRLF, a designer
// header of five lines before the code.
const QByteArray kFormModule =
    "VERSION 5.00\r\n"
    "Begin VB.Form Prices\r\n"
    "   Caption         =   \"Prices\"\r\n"
    "   ClientHeight    =   3000\r\n"
    "End\r\n"
    "Attribute VB_Name = \"Prices\"\r\n"
    "' Prices in \x80\r\n"
    "Function Gross(net)\r\n"
    "  Gross = net * 1.2 ' 20 % VAT\r\n"
    "End Function\r\n";

const QString kFormCode = QString::fromUtf8(
    "Attribute VB_Name = \"Prices\"\n"
    "' Prices in \u20ac\n"
    "Function Gross(net)\n"
    "  Gross = net * 1.2 ' 20 % VAT\n"
    "End Function");

// Triggers the action, which must bring up a QFileDialog (the dynamic_cast to a reference throws
// otherwise), picks the path and accepts it. A failed QVERIFY here returns from this helper only:
// the caller goes on, but the test is already marked failed.
void chooseFile(QAction& action, const QString& path) {
  QVERIFY(answerModal([&action] { action.trigger(); }, [&path](QWidget& modal) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    dialog.selectFile(path);
    // Called through QDialog, where accept is public; the call is virtual, so the file dialog's
    // own accept still runs and takes the selected path.
    static_cast<QDialog&>(dialog).accept();
  }));
}

// A folder this process cannot write to. Root writes into any folder whatever
// its mode; sysfs refuses even root.
QString readOnlyFolder(const QTemporaryDir& folder) {
  const QString path = folder.filePath("read-only");
  QDir().mkpath(path);
  // Owner may read and enter the folder but not write to it.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
  // access checks against the process's real rights, so a process that can still write here (root)
  // gets /sys instead; callers must allow for /sys holding files of its own.
  if (::access(QFile::encodeName(path).constData(), W_OK) != 0) return path;
  return QStringLiteral("/sys");
}

}  // namespace

// Each test function, and each data row, gets a fresh window from init and loses it in cleanup.
// Members are destroyed in reverse order, so the window goes before the folders it may still point
// at.
class TWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any window exists, so that no window reads the user's settings. Without
  // native dialogs the file dialogs are Qt widgets that answerModal can find and drive.
  void initTestCase() {
    useTemporarySettings(m_settingsFolder);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }
  // open clears the settings first, so every test starts as at a first start, whatever an earlier
  // test left behind.
  void init() { m_window.open(); }
  void cleanup() { m_window.close(); }

  void openAndSaveThroughTheMenu();
  void errorLineInAFileWithAHeader();
  void classModulePastedWithItsHeader();
  void drop_data();
  void drop();
  void dropOfOtherThanAFile();
  void commandLineFile();
  void badInput_data();
  void badInput();
  void saveToReadOnlyFolder();
  void recentFiles();
  void settingsRestored();
  void quitRemembersTheWindow();
  void exactMeaningRemembered();
  void openProject();
  void folderWithoutModules();

 private:
  QTemporaryDir m_settingsFolder;
  // The files the tests write and read; the folder is removed with the test object.
  QTemporaryDir m_files;
  TWindowFixture m_window;
};

void TWindowFilesTest::openAndSaveThroughTheMenu() {
  const QString module = writeFile(m_files, "Prices.frm", kFormModule);
  chooseFile(m_window.action("FileOpen"), module);
  m_window.settle();
  // The five designer lines are gone, CRLF is LF, the Windows-1252 byte is the euro sign, and the
  // last line has no line end.
  QCOMPARE(m_window.upper().text(), kFormCode);
  QCOMPARE(m_window.form().windowTitle(), QString("Prices.frm - Pelmora Converter 0.9.0"));
  // Opening converts at once.
  const QString js = m_window.lower().text();
  QVERIFY(js.contains(QString::fromUtf8("// Prices in \u20ac")));
  // A form module's code is one class.
  QVERIFY(js.contains("class Prices {"));
  QVERIFY(js.contains("  Gross(net) {"));
  QVERIFY(m_window.m_lstErrors.isEmpty());

  const QString saved = m_files.filePath("Prices.js");
  chooseFile(m_window.action("FileExport"), saved);
  // UTF-8, LF line ends, every line ended.
  QCOMPARE(readFile(saved), (js + "\n").toUtf8());
  QVERIFY(!readFile(saved).contains('\r'));
  QVERIFY(m_window.m_lstErrors.isEmpty());
}

void TWindowFilesTest::errorLineInAFileWithAHeader() {
  const QString module = writeFile(m_files, "Broken.cls", kFormModule + "Sub S()\r\n  If a Then\r\nEnd Sub\r\n");
  QVERIFY(m_window.form().openFile(module));
  m_window.settle();
  // Editor line 8 is line 13 of the file; the If to close is at line 7.
  QCOMPARE(m_window.errorReport(),
           QString("Unexpected end of file, line (EOF)\n\nAt line 8 (line 13 of Broken.cls).\n"
                   "The If opened at line 7 is not closed."));
  QCOMPARE(TWindowFixture::markedLines(m_window.upper(), kErrorLine), QList<int>{6});

  // Once edited, the text is no longer the file's, and only the editor's
  // line is named.
  m_window.upper().insertAt("' edited\n", 0, 0);
  m_window.clickConvert();
  QCOMPARE(m_window.errorReport(),
           QString("Unexpected end of file, line (EOF)\n\nAt line 9.\nThe If opened at line 8 is not closed."));
}

void TWindowFilesTest::classModulePastedWithItsHeader() {
  m_window.upper().setText(
      "VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Pasted\"\nSub S()\n  If a Then\nEnd Sub\n");
  // The click only starts the conversion; settle waits until it is done before the report is read.
  QTest::mouseClick(&m_window.button(), Qt::LeftButton);
  m_window.settle();
  // Lines as the editor counts them, the header among them.
  QCOMPARE(m_window.errorReport(),
           QString("Unexpected end of file, line (EOF)\n\nAt line 7.\nThe If opened at line 6 is not closed."));

  m_window.upper().setText("VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Pasted\"\nSub S()\nEnd Sub\n");
  QTest::mouseClick(&m_window.button(), Qt::LeftButton);
  m_window.settle();
  // The pasted header still makes the code a class named from its VB_Name.
  QVERIFY(m_window.lower().text().contains("class Pasted {\n  S() {"));
}

void TWindowFilesTest::drop_data() {
  QTest::addColumn<QString>("target");
  // Each row names the widget, by object name, that the drag is sent to.
  QTest::newRow("upper editor") << "SynEditVisualBasic";
  QTest::newRow("lower editor") << "SynEditJavaScript";
  QTest::newRow("button panel") << "Panel3";
}

void TWindowFilesTest::drop() {
  QFETCH(QString, target);
  const QString module = writeFile(m_files, "Dropped.bas", "Foo 1\r\nBar 2\r\n");
  QWidget* widget = m_window.form().findChild<QWidget*>(target);
  // A QScintilla editor gets its drag events on its viewport, so the search for a drop target
  // starts there.
  if (auto* editor = qobject_cast<QsciScintilla*>(widget)) widget = editor->viewport();
  // A widget that takes no drops passes them to the window.
  while (!widget->acceptDrops()) widget = widget->parentWidget();

  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(module)});
  // Qt's drag protocol needs the enter event accepted before the drop is delivered at the same
  // point.
  const QPoint at = widget->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  QVERIFY(drop.isAccepted());
  // QTRY_COMPARE polls until its timeout, so the file may be opened after the drop event returns.
  QTRY_COMPARE(m_window.upper().text(), QString("Foo 1\nBar 2"));
  m_window.settle();
  // Each "Name n" statement becomes a call with its argument in parentheses and a semicolon.
  QCOMPARE(m_window.lower().text(), QString("Foo(1);\nBar(2);"));
  QCOMPARE(m_window.form().windowTitle(), QString("Dropped.bas - Pelmora Converter 0.9.0"));
}

void TWindowFilesTest::dropOfOtherThanAFile() {
  QMimeData mime;
  // The URL is not a local file, so the window turns the drag down at once, before any drop.
  mime.setUrls({QUrl("https://example.org/Module1.bas")});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&m_window.form(), &enter);
  QVERIFY(!enter.isAccepted());
}

void TWindowFilesTest::commandLineFile() {
  const QString module = writeFile(m_files, "Module1.bas", "' from the command line\nFoo\n");
  // The fixture's window is closed so that the window made from the command line is the only one;
  // cleanup's close then has nothing left to destroy.
  m_window.close();
  QCommandLineParser parser;
  describeCommandLine(parser);
  // The first argument is the program's name, so the path is the one positional argument.
  QVERIFY(parser.parse({"pelmora-gui", module}));
  // Owned here and destroyed at the end of the test, not by the fixture.
  const std::unique_ptr<TConverterWindow> form = startWindow(parser.positionalArguments());
  QVERIFY(form->isVisible());
  QCOMPARE(form->windowTitle(), QString("Module1.bas - Pelmora Converter 0.9.0"));
  // The window started with a file converts on its own; the wait ends once that conversion is
  // over.
  QTRY_VERIFY(!form->isConverting());
  QCOMPARE(form->findChild<QsciScintilla*>("SynEditVisualBasic")->text(),
           QString("' from the command line\nFoo"));
  QCOMPARE(form->findChild<QsciScintilla*>("SynEditJavaScript")->text(),
           QString("// from the command line\nFoo();"));

  // Without a file, the window starts as designed.
  QVERIFY(parser.parse({"pelmora-gui"}));
  // Cleared so that the second window starts from nothing the first one saved.
  QSettings().clear();
  const std::unique_ptr<TConverterWindow> plain = startWindow(parser.positionalArguments());
  QCOMPARE(plain->windowTitle(), QString("Pelmora Converter 0.9.0"));
  QCOMPARE(plain->findChild<QsciScintilla*>("SynEditVisualBasic")->text(), QString());
}

void TWindowFilesTest::badInput_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  // %1 becomes the full path at the comparison below.
  QTest::newRow("missing") << "Missing.bas" << "Cannot open %1: No such file or directory.";
  QTest::newRow("folder") << "Folder.bas" << "Cannot open %1: Is a directory.";
  QTest::newRow("not text") << "Picture.bas" << "Cannot open %1: not a text file.";
  QTest::newRow("50 MB") << "Huge.bas"
                         << "Cannot open %1: the file is 50.0 MB and the window opens files of up to "
                            "10.0 MB; the command line pelmora converts files of any size.";
}

// One clear message each; the editors, the title and the recent files stay
// as they were.
void TWindowFilesTest::badInput() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  const QString path = m_files.filePath(name);
  // A folder under a module's name.
  if (name == "Folder.bas") QDir().mkpath(path);
  // The length is given because the bytes hold NULs; without it the array would stop at the first
  // one.
  if (name == "Picture.bas") writeFile(m_files, name, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  if (name == "Huge.bas") {
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 50 × 1024 × 1024 = 52,428,800 bytes, reported as 50.0 MB, so the window counts a MB as 1024
    // × 1024 bytes; the limit given is 10.0 MB.
    QVERIFY(huge.resize(50 * 1024 * 1024));
  }
  // Converted first, so that there is state for the failed open to leave alone.
  m_window.convert("Foo");

  QVERIFY(!m_window.form().openFile(path));
  QCOMPARE(m_window.m_lstErrors, QStringList{message.arg(path)});
  // One error shown, under the title "Pelmora".
  QCOMPARE(m_window.m_lstTitles, QStringList{"Pelmora"});
  QCOMPARE(m_window.upper().text(), QString("Foo"));
  QCOMPARE(m_window.lower().text(), QString("Foo();"));
  // The typed VBA is still unsaved.
  QCOMPARE(m_window.form().windowTitle(), QString("*Pelmora Converter 0.9.0"));
  QVERIFY(QSettings().value("files/recent").toStringList().isEmpty());
}

void TWindowFilesTest::saveToReadOnlyFolder() {
  const QString folder = readOnlyFolder(m_files);
  const QString target = QDir(folder).filePath("Out.js");
  m_window.convert("Foo");
  // The write fails at the folder, so exportJavaScript reports false.
  QVERIFY(!m_window.form().exportJavaScript(target));
  QCOMPARE(m_window.m_lstErrors, QStringList{"Cannot save " + target + ": Permission denied."});
  QCOMPARE(m_window.upper().text(), QString("Foo"));
  QCOMPARE(m_window.lower().text(), QString("Foo();"));
  // Nothing half-written, not even the temporary file.
  QVERIFY(!QFile::exists(target));
  // The hidden files count too, so a dot-named temporary file would fail the test; /sys is skipped
  // since it always holds entries of its own.
  if (folder != "/sys") QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TWindowFilesTest::recentFiles() {
  const QString first = writeFile(m_files, "First.bas", "Foo\n");
  const QString second = writeFile(m_files, "Second.bas", "Bar\n");
  QVERIFY(m_window.form().openFile(first));
  m_window.settle();
  QVERIFY(m_window.form().openFile(second));
  m_window.settle();
  QMenu& recent = *m_window.form().findChild<QMenu*>("RecentMenu");
  auto entries = [&recent] {
    QStringList texts;
    for (const QAction* action : recent.actions()) texts.append(action->text());
    return texts;
  };
  // Newest first, each entry numbered from 1 with an ampersand for its keyboard shortcut.
  QCOMPARE(entries(), QStringList({"&1 Second.bas", "&2 First.bas"}));

  // Entry 2 is First.bas; opening it moves it to the top.
  recent.actions()[1]->trigger();
  QCOMPARE(m_window.upper().text(), QString("Foo"));
  QCOMPARE(entries(), QStringList({"&1 First.bas", "&2 Second.bas"}));

  // A file that has gone is reported and leaves the list.
  QFile::remove(second);
  // Entry 2 is now Second.bas, just deleted: one error, the entry removed, the editor unchanged.
  recent.actions()[1]->trigger();
  QCOMPARE(m_window.m_lstErrors.size(), 1);
  QCOMPARE(entries(), QStringList({"&1 First.bas"}));
  QCOMPARE(m_window.upper().text(), QString("Foo"));
}

void TWindowFilesTest::settingsRestored() {
  const QString module = writeFile(m_files, "Remembered.bas", "Foo\n");
  QVERIFY(m_window.form().openFile(module));
  m_window.settle();
  m_window.form().resize(900, 800);
  // QTRY_COMPARE waits, as the window may take the new size only after the event loop runs.
  QTRY_COMPARE(m_window.form().size(), QSize(900, 800));
  m_window.splitter().setSizes({200, 400});
  // Read back because the splitter may adjust the sizes asked for; the restored window must match
  // what it actually showed.
  const QList<int> sizes = m_window.splitter().sizes();
  // Two zoom steps leave both editors at zoom 2, so each step zooms both by one.
  m_window.action("ViewZoomIn").trigger();
  m_window.action("ViewZoomIn").trigger();
  // Notes start shown; this turns them off, and the reopened window must keep them off.
  m_window.action("ViewShowNotes").trigger();
  // The window's own close, not the fixture's, so that the window's closing runs and stores its
  // settings.
  m_window.form().close();

  // Replacing the window destroys the old one; the new one reads what the old one stored.
  m_window.reopen();
  QVERIFY(!m_window.action("ViewShowNotes").isChecked());
  QCOMPARE(m_window.lower().annotationDisplay(), QsciScintilla::AnnotationHidden);
  QCOMPARE(m_window.form().size(), QSize(900, 800));
  QCOMPARE(m_window.splitter().sizes(), sizes);
  for (QsciScintilla* editor : {&m_window.upper(), &m_window.lower()})
    QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 2);
  // The one file opened above is still in the recent list.
  QCOMPARE(m_window.form().findChild<QMenu*>("RecentMenu")->actions().size(), 1);
  QCOMPARE(QSettings().value("files/lastFolder").toString(), m_files.path());
  // The file itself is not opened again.
  QCOMPARE(m_window.upper().text(), QString());
}

// Convert > Exact VBA Meaning changes the next conversions and is kept.
void TWindowFilesTest::exactMeaningRemembered() {
  QVERIFY(!m_window.action("ConvertExact").isChecked());
  m_window.convert("Dim n As Long");
  // Without exact meaning, the Long variable is declared bare; with it, it starts at 0.
  QCOMPARE(m_window.lower().text(), QString("var n; // Long"));
  m_window.action("ConvertExact").trigger();
  m_window.convert("Dim n As Long");
  QCOMPARE(m_window.lower().text(), QString("var n = 0; // Long"));
  // Typed text is no file to save: closing asks nothing.
  m_window.upper().setModified(false);
  m_window.form().close();

  m_window.reopen();
  QVERIFY(m_window.action("ConvertExact").isChecked());
}

void TWindowFilesTest::quitRemembersTheWindow() {
  m_window.form().resize(700, 900);
  QTRY_COMPARE(m_window.form().size(), QSize(700, 900));
  m_window.action("FileQuit").trigger();
  // Quit hides the window; reopening must find the size it stored.
  QVERIFY(!m_window.form().isVisible());
  m_window.reopen();
  QCOMPARE(m_window.form().size(), QSize(700, 900));
}

// The module shown converts knowing the others: a Function of another
// module read bare is called, spelt as declared.
void TWindowFilesTest::openProject() {
  QTemporaryDir folder;
  writeFile(folder, "Stock.bas", "Public Function DefaultName() As String\r\n    DefaultName = \"widget\"\r\nEnd Function\r\n");
  writeFile(folder, "main.bas", "Sub Main()\r\n    x = stock.defaultname\r\nEnd Sub\r\n");
  // Not a module, so it gets no entry in the list below.
  writeFile(folder, "notes.txt", "not a module");
  QVERIFY(m_window.form().openProject(folder.path()));
  m_window.settle();
  QListWidget& list = *m_window.form().findChild<QListWidget*>("ProjectModuleList");
  QVERIFY(list.isVisible());
  QStringList names;
  for (int row = 0; row < list.count(); ++row) names.append(list.item(row)->text());
  // Sorted without regard to case: "main" comes before "Stock", where a case-sensitive order would
  // put "S" (0x53) before "m" (0x6D).
  QCOMPARE(names, QStringList({"main.bas", "Stock.bas"}));
  QCOMPARE(list.currentRow(), 0);
  // The bare read stock.defaultname becomes a call, spelt as Stock.bas declares it.
  QCOMPARE(m_window.lower().text(), QString("function Main() {\n  x = Stock.DefaultName();\n}"));

  // Items are clicked on the list's viewport, at the center of the item's rectangle.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  m_window.settle();
  // text(0) is the first line with its line end, the Windows line ends already turned into LF.
  QCOMPARE(m_window.upper().text(0), QString("Public Function DefaultName() As String\n"));
  QCOMPARE(m_window.form().windowTitle(), QString("Stock.bas - Pelmora Converter 0.9.0"));
  QCOMPARE(list.currentRow(), 1);

  // Edited, the module still converts within the project.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  m_window.settle();
  m_window.upper().setText("Sub Main()\n    y = STOCK.DEFAULTNAME\nEnd Sub");
  m_window.settle();
  // The typed upper-case name is still resolved against the project and spelt as declared.
  QCOMPARE(m_window.lower().text(1), QString("  y = Stock.DefaultName();\n"));

  // A file opened alone leaves the project; alone, the name is as written.
  m_window.upper().setModified(false);
  QVERIFY(m_window.form().openFile(folder.filePath("main.bas")));
  m_window.settle();
  QVERIFY(!list.isVisible());
  // With no project, the read stays as written and gets no parentheses.
  QCOMPARE(m_window.lower().text(1), QString("  x = stock.defaultname;\n"));
}

void TWindowFilesTest::folderWithoutModules() {
  QTemporaryDir folder;
  writeFile(folder, "readme.txt", "x = 1");
  QVERIFY(!m_window.form().openProject(folder.path()));
  // The folder appears in native separators; readme.txt counts as no module.
  QCOMPARE(m_window.m_lstErrors, QStringList{QDir::toNativeSeparators(folder.path()) +
                                             " holds no VBA modules (.bas, .cls, .frm)."});
}

// Makes the QApplication and runs every private slot in order of declaration; the moc include is
// needed because the Q_OBJECT class is in this file.
QTEST_MAIN(TWindowFilesTest)
#include "window_files_test.moc"
