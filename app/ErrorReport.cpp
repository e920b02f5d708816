#include "ErrorReport.h"

#include "QuotedLine.h"

namespace {

QString lineReference(int iLine, const std::optional<TFileOrigin>& origin) {
  QString text = QStringLiteral("At line %1").arg(iLine);
  if (origin && origin->iHeaderLines > 0)
    text += QStringLiteral(" (line %1 of %2)").arg(iLine + origin->iHeaderLines).arg(origin->sFileName);
  return text + QLatin1Char('.');
}

QString openBlockText(const TPelmoraOpenBlock& block) {
  return QStringLiteral("The %1 opened at line %2 is not closed.")
      .arg(QString::fromStdString(block.sKind))
      .arg(block.iSourceLine);
}

}  // namespace

QString errorText(const std::string& sMessage) {
  QString text = QString::fromStdString(sMessage);
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return text;
}

QString conversionErrorText(const TPelmoraException& error, const std::optional<TFileOrigin>& origin) {
  QStringList where;
  if (error.getSourceLine() > 0) where.append(lineReference(error.getSourceLine(), origin));
  if (error.getOpenBlock()) where.append(openBlockText(*error.getOpenBlock()));
  // A message quoting a huge line would make a box higher than any screen.
  const QString message = errorText(shortenQuotes(error.getMessage()));
  return where.isEmpty() ? message : message + QStringLiteral("\n\n") + where.join(QLatin1Char('\n'));
}

QString conversionErrorSummary(const TPelmoraException& error) {
  const QString message = errorText(shortenQuotes(error.getMessage()));
  if (!error.getOpenBlock()) return message;
  return message + QStringLiteral(" \u2013 ") + openBlockText(*error.getOpenBlock());
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* parent, const QString& sTitle,
                                          const QString& sText) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, sTitle, sText, QMessageBox::Ok, parent);
  // Messages are the system's own text, never markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}
