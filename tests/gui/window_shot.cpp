// pelmora-window-shot VBA_FILE PNG_FILE: opens the window, puts the file into
// the upper editor, presses "Convert" and saves the window as an image.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include <cstdio>

#include "ConverterWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: pelmora-window-shot VBA_FILE PNG_FILE\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "pelmora-window-shot: cannot open %s\n", argv[1]);
    return 2;
  }

  TForm1 form;
  bool failed = false;
  form.setErrorDisplay([&failed](const QString&, const QString& text) {
    std::fprintf(stderr, "pelmora-window-shot: %s\n", qPrintable(text));
    failed = true;
  });
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.findChild<QsciScintilla*>("SynEditVisualBasic")->setText(QString::fromUtf8(source.readAll()));
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QTest::qWait(200);
  if (failed) return 1;
  if (!form.grab().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "pelmora-window-shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
