#include "SourceFile.h"

#include <QFile>
#include <QFileInfo>

#include "ModuleFiles.h"

TSourceFile::TSourceFile(QObject* parent) : QObject(parent) {
  connect(&m_oWatcher, &QFileSystemWatcher::fileChanged, this, [this] {
    // A file replaced by renaming is a new file to the watcher.
    watch();
    emit touchedOnDisk();
  });
}

QString TSourceFile::fileName() const { return QFileInfo(m_sPath).fileName(); }

void TSourceFile::take(const QString& sPath, const TSourceText& source) {
  m_sPath = QFileInfo(sPath).absoluteFilePath();
  m_lstHeader = source.m_lstHeader;
  m_iHeaderLines = source.m_iHeaderLines;
  m_oFormat = source.m_oFormat;
  m_oKnownBytes = bytesOnDisk();
  watch();
}

bool TSourceFile::save(const QString& sPath, const std::vector<std::string>& lstLines) {
  std::vector<std::string> lines = m_lstHeader;
  lines.insert(lines.end(), lstLines.begin(), lstLines.end());
  TSourceFormat format = m_oFormat;
  std::optional<std::string> bytes = encodeSource(lines, format);
  const bool keptEncoding = bytes.has_value();
  if (!bytes) {
    format = {TEncoding::Utf8, false, format.m_sLineEnd};
    bytes = encodeSource(lines, format);
  }
  writeModule(sPath, *bytes);
  m_sPath = QFileInfo(sPath).absoluteFilePath();
  m_oFormat = format;
  m_oKnownBytes = QByteArray::fromStdString(*bytes);
  watch();
  return keptEncoding;
}

bool TSourceFile::takeChangeOnDisk() {
  if (m_sPath.isEmpty()) return false;
  const QByteArray bytes = bytesOnDisk();
  if (bytes == m_oKnownBytes) return false;
  m_oKnownBytes = bytes;
  return true;
}

void TSourceFile::watch() {
  if (!m_oWatcher.files().isEmpty()) m_oWatcher.removePaths(m_oWatcher.files());
  if (!m_sPath.isEmpty() && QFileInfo::exists(m_sPath)) m_oWatcher.addPath(m_sPath);
}

// A file that is gone reads as empty: a change like any other.
QByteArray TSourceFile::bytesOnDisk() const {
  QFile file(m_sPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}
