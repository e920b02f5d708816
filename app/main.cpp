// Program start: the application object, the converter window (with the
// module named on the command line), the message loop until the window is
// closed.
#include <QApplication>

#include <cstdio>

#include "ProgramStart.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(TConverterWindow::kProgramName);
  QApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
  QApplication::setOrganizationName(TConverterWindow::kProgramName);
  // Ties the window to the installed desktop entry (task bar grouping, icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("pelmora"));

  QCommandLineParser parser;
  describeCommandLine(parser);
  parser.process(app);
  if (parser.positionalArguments().size() > 1) {
    std::fprintf(stderr, "pelmora-gui: one file at a time; the command line pelmora converts many\n");
    return 2;
  }

  const std::unique_ptr<TConverterWindow> form = startWindow(parser.positionalArguments());
  return QApplication::exec();
}
