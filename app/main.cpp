// Program start: the application object, the converter window, the message
// loop until the window is closed.
#include <QApplication>

#include "ConverterWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(TForm1::kProgramName);
  QApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
  QApplication::setOrganizationName(TForm1::kProgramName);
  // Ties the window to the installed desktop entry (task bar grouping, icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("pelmora"));

  TForm1 form;
  form.show();
  return QApplication::exec();
}
