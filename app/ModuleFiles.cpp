#include "ModuleFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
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

bool isText(const TSourceText& source) {
  return std::none_of(source.m_lstLines.begin(), source.m_lstLines.end(),
                      [](const std::string& line) { return line.find('\0') != std::string::npos; });
}

}  // namespace

TSourceText readModule(const QString& sPath) {
  const QFileInfo info(sPath);
  if (info.isFile() && info.size() > kMaxModuleBytes)
    refuse("open", sPath,
           QStringLiteral("the file is %1 and the window opens files of up to %2; the command line "
                          "pelmora converts files of any size")
               .arg(megabytes(info.size()), megabytes(kMaxModuleBytes)));
  TSourceText source;
  try {
    source = readSourceFile(toPath(sPath), TEncoding::Detect);
  } catch (const TIoError& e) {
    throw TFileError(QStringLiteral("Cannot open %1.").arg(QString::fromStdString(e.what())).toStdString());
  }
  if (!isText(source)) refuse("open", sPath, QStringLiteral("it is not a text file"));
  return source;
}

void writeJavaScript(const QString& sPath, const QString& sText) {
  std::string text;
  for (const std::string& line : splitLines(sText.toStdString())) {
    text += line;
    text += '\n';
  }
  try {
    replaceFile(toPath(sPath), text);
  } catch (const TIoError& e) {
    throw TFileError(QStringLiteral("Cannot save %1.").arg(QString::fromStdString(e.what())).toStdString());
  }
}
