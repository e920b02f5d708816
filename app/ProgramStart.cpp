#include "ProgramStart.h"

void describeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Pelmora - Converter: VBA source code into JavaScript."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A VBA module (.bas, .cls, .frm) to open."),
                               QStringLiteral("[FILE]"));
}

std::unique_ptr<TConverterWindow> startWindow(const QStringList& lstFiles) {
  auto form = std::make_unique<TConverterWindow>();
  form->show();
  if (!lstFiles.isEmpty()) form->openFile(lstFiles.front());
  return form;
}
