// What the window tests share: settings kept in a temporary folder instead of
// the user's, a fresh window per test, and the window's parts by name.
#pragma once

#include <QAction>
#include <QDockWidget>
#include <QTreeView>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

#include "ConverterWindow.h"

// Points QSettings at the folder for the whole test program, under names of
// its own, so that no test reads or writes the user's settings.
// A file of the test's own, written whole; its path.
inline QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
  return path;
}

// A file's bytes; none when it cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void useTemporarySettings(const QTemporaryDir& folder) {
  QCoreApplication::setOrganizationName(QStringLiteral("PelmoraTest"));
  QCoreApplication::setApplicationName(QStringLiteral("PelmoraWindowTest"));
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// Does what opens a modal box (a menu action, keys) and, once the box is up,
// hands it to answer. False when no box came up.
inline bool answerModal(const std::function<void()>& open, const std::function<void(QWidget&)>& answer) {
  bool answered = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answered) return;
    answered = true;
    answer(*modal);
  });
  poll.start(10);
  open();
  return answered;
}

// A window as at its first start, with the errors it shows collected.
class TWindowFixture {
 public:
  void open() {
    QSettings().clear();
    reopen();
  }
  // Another window on the settings the last one left.
  void reopen() {
    m_lstTitles.clear();
    m_lstErrors.clear();
    m_pForm = std::make_unique<TConverterWindow>();
    collectErrors(*m_pForm);
    m_pForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm.get()));
  }
  void collectErrors(TConverterWindow& form) {
    form.setErrorDisplay([this](const QString& title, const QString& text) {
      m_lstTitles.append(title);
      m_lstErrors.append(text);
    });
  }
  void close() { m_pForm.reset(); }
  // The window active, as keys need it; after a modal box it may have to be
  // made active again.
  void activate() {
    m_pForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pForm.get()));
  }
  void focus(QWidget& widget) {
    activate();
    widget.setFocus();
    QTRY_VERIFY(widget.hasFocus());
  }

  TConverterWindow& form() { return *m_pForm; }
  QsciScintilla& upper() { return child<QsciScintilla>("SynEditVisualBasic"); }
  QsciScintilla& lower() { return child<QsciScintilla>("SynEditJavaScript"); }
  QPushButton& button() { return child<QPushButton>("Button1"); }
  QFrame& panel(const char* name) { return child<QFrame>(name); }
  QSplitter& splitter() { return child<QSplitter>("Splitter"); }
  QAction& action(const char* name) { return child<QAction>(name); }
  QLabel& label(const char* name) { return child<QLabel>(name); }
  QWidget& clientArea() { return *m_pForm->centralWidget(); }
  QDockWidget& problemsDock() { return child<QDockWidget>("ProblemsList"); }
  QTreeView& problems() { return child<QTreeView>("ProblemsTable"); }
  // The problems list's entries as "kind | VBA line | text".
  QStringList problemRows() {
    QStringList rows;
    const QAbstractItemModel& model = *problems().model();
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
      rows.append(cells.join(" | "));
    }
    return rows;
  }
  // The full report of the conversion error in the problems list (its tool
  // tip); empty when the list holds none.
  QString errorReport() {
    const QAbstractItemModel& model = *problems().model();
    if (model.rowCount() == 0 || model.index(0, 0).data().toString() != "Error") return {};
    return model.index(0, 0).data(Qt::ToolTipRole).toString();
  }
  // Top and bottom, as the design has it.
  void chooseTopAndBottom() { action("ViewTopAndBottom").trigger(); }

  void convert(const QString& vba) {
    upper().setText(vba);
    clickConvert();
  }
  void clickConvert() {
    QTest::mouseClick(&button(), Qt::LeftButton);
    settle();
  }
  // Waits until no conversion runs and none is waiting for typing to pause.
  void settle() { QTRY_VERIFY_WITH_TIMEOUT(!form().isConverting() && !form().isWaitingForTyping(), 60000); }
  // The lines (0-based) of the editor that carry the marker.
  static QList<int> markedLines(QsciScintilla& editor, int marker) {
    QList<int> lines;
    for (int line = editor.markerFindNext(0, 1u << marker); line >= 0;
         line = editor.markerFindNext(line + 1, 1u << marker))
      lines.append(line);
    return lines;
  }
  static int cursorLine(QsciScintilla& editor) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    return line;
  }

  QStringList m_lstTitles;
  QStringList m_lstErrors;

 private:
  template <class T>
  T& child(const char* name) {
    T* found = m_pForm->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no child %s", name);
    return *found;
  }

  std::unique_ptr<TConverterWindow> m_pForm;
};
