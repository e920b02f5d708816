#include "ProgramStart.h"

void describeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Pelmora - Converter: VBA source code into JavaScript."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A VBA module (.bas, .cls, .frm) to open."),
                               QStringLiteral("[FILE]"));
}

std::unique_ptr<TForm1> startWindow(const QStringList& lstFiles) {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!lstFiles.isEmpty()) form->openFile(lstFiles.front());
  return form;
}
