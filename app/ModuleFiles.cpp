#include "ModuleFiles.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "FileIo.h"
#include "IoError.h"

namespace {

std::filesystem::path toPath(const QString& sPath) {
  return std::filesystem::path(QFile::encodeName(sPath).toStdString());
}

[[noreturn]] void refuse(const char* sVerb, const QString& sPath, const QString& sReason) {
  throw TFileError(QStringLiteral("Cannot %1 %2: %3.")
                       .arg(QLatin1String(sVerb), sPath, sReason)
                       .toStdString());
}

QString megabytes(qint64 iBytes) {
  return QString::number(static_cast<double>(iBytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

}  // namespace

TSourceText readModule(const QString& sPath) {
  const QFileInfo info(sPath);
  if (info.isFile() && info.size() > kMaxModuleBytes)
    refuse("open", sPath,
           QStringLiteral("the file is %1 and the window opens files of up to %2; the command line "
                          "pelmora converts files of any size")
               .arg(megabytes(info.size()), megabytes(kMaxModuleBytes)));
  try {
    return readSourceFile(toPath(sPath), TEncoding::Detect);
  } catch (const TIoError& e) {
    throw TFileError(QStringLiteral("Cannot open %1.").arg(QString::fromStdString(e.what())).toStdString());
  }
}

void writeModule(const QString& sPath, const std::string& sBytes) {
  try {
    replaceFile(toPath(sPath), sBytes);
  } catch (const TIoError& e) {
    throw TFileError(QStringLiteral("Cannot save %1.").arg(QString::fromStdString(e.what())).toStdString());
  }
}

void writeJavaScript(const QString& sPath, const QString& sText) {
  std::string text;
  for (const std::string& line : splitLines(sText.toStdString())) {
    text += line;
    text += '\n';
  }
  writeModule(sPath, text);
}
