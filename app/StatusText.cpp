#include "StatusText.h"

#include <QLocale>

namespace {

// Counts are written with thousands separators whatever the user's locale,
// as all of the window's texts are English.
QString count(qsizetype iCount, const char* sOne, const char* sMany) {
  static const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
  return kEnglish.toString(static_cast<qlonglong>(iCount)) + QLatin1Char(' ') +
         QLatin1String(iCount == 1 ? sOne : sMany);
}

}  // namespace

QString conversionSummary(qsizetype iSourceLines, qsizetype iOutputLines, qint64 iMilliseconds,
                          qsizetype iManualLines, qsizetype iNotes) {
  return QStringLiteral("Converted ") + count(iSourceLines, "line", "lines") +
         QStringLiteral(" in %1 ms").arg(iMilliseconds) + QStringLiteral(" \u00b7 ") +
         count(iManualLines, "line needs", "lines need") + QStringLiteral(" manual work \u00b7 ") +
         count(iNotes, "note", "notes") + QStringLiteral(" \u00b7 ") +
         count(iOutputLines, "line", "lines") + QStringLiteral(" of JavaScript");
}

QString failureSummary(int iSourceLine) {
  if (iSourceLine <= 0) return QStringLiteral("Conversion failed");
  return QStringLiteral("Conversion failed at line %1").arg(iSourceLine);
}

QString cursorText(int iLine, int iColumn) {
  return QStringLiteral("Line %1, Column %2").arg(iLine).arg(iColumn);
}
