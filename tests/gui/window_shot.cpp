// pelmora-window-shot [--size WxH | --size minimum] [--error] VBA_FILE PNG_FILE:
// opens the window as at its first start, opens the file in it (which
// converts it) and saves the window as an image. With --error the conversion
// must fail, and its error box is drawn over the window as it would stand
// there.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include "ConverterWindow.h"

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "pelmora-window-shot: %s\n", qPrintable(message));
  return 1;
}

// The box as the desktop shows it: a title bar with its title above it.
QImage framedBox(QMessageBox& box) {
  constexpr int kTitleHeight = 24;
  const QPixmap content = box.grab();
  QImage framed(content.width() + 2, content.height() + kTitleHeight + 1, QImage::Format_RGB32);
  QPainter painter(&framed);
  painter.fillRect(framed.rect(), QColor(0x50, 0x50, 0x50));
  painter.setPen(Qt::white);
  painter.drawText(QRect(8, 0, framed.width() - 16, kTitleHeight), Qt::AlignVCenter, box.windowTitle());
  painter.drawPixmap(1, kTitleHeight, content);
  return framed;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The first start, whatever the user's settings hold.
  QTemporaryDir settings;
  QCoreApplication::setOrganizationName(QStringLiteral("PelmoraShot"));
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

  QCommandLineParser parser;
  const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WxH, or \"minimum\"."),
                                QStringLiteral("size"));
  const QCommandLineOption error(QStringLiteral("error"), QStringLiteral("The conversion fails; show its box."));
  parser.addOptions({size, error});
  parser.addPositionalArgument(QStringLiteral("vba"), QStringLiteral("VBA module"));
  parser.addPositionalArgument(QStringLiteral("png"), QStringLiteral("image to write"));
  parser.process(app);
  if (parser.positionalArguments().size() != 2) parser.showHelp(2);
  const QString source = parser.positionalArguments()[0];
  const QString image = parser.positionalArguments()[1];

  TConverterWindow form;
  std::unique_ptr<QMessageBox> box;
  form.setErrorDisplay([&](const QString& title, const QString& text) {
    box = makeErrorBox(&form, title, text);
    box->setWindowModality(Qt::NonModal);
    box->show();
  });
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return fail(QStringLiteral("the window does not show"));
  if (parser.isSet(size)) {
    const QString value = parser.value(size);
    const QStringList wh = value.split(QLatin1Char('x'));
    if (value == QStringLiteral("minimum")) form.resize(1, 1);
    else if (wh.size() == 2) form.resize(wh[0].toInt(), wh[1].toInt());
    else return fail(QStringLiteral("--size takes WxH or minimum"));
  }
  QTest::qWait(200);
  if (!form.openFile(source)) return fail(box->text());
  if (!QTest::qWaitFor([&form] { return !form.isConverting(); }, 60000))
    return fail(QStringLiteral("the conversion does not end"));
  QTest::qWait(300);
  if (parser.isSet(error) != bool(box))
    return fail(box ? QStringLiteral("unexpected error: ") + box->text() : QStringLiteral("no error"));

  QImage shot = form.grab().toImage();
  if (box) {
    const QImage framed = framedBox(*box);
    QPainter painter(&shot);
    painter.drawImage((shot.width() - framed.width()) / 2, (shot.height() - framed.height()) / 2, framed);
  }
  if (!shot.save(image)) return fail(QStringLiteral("cannot write ") + image);
  std::printf("%s: window %dx%d, client area %dx%d\n", qPrintable(image), form.width(), form.height(),
              form.centralWidget()->width(), form.centralWidget()->height());
  return 0;
}
