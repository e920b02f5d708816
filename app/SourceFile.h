// The file behind the VBA editor: where it lives, the designer header the
// editor does not show, how its bytes were written (so a save keeps them),
// and whether another program changed it since it was read or saved.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "SourceReader.h"

class TSourceFile : public QObject {
  Q_OBJECT

 public:
  explicit TSourceFile(QObject* parent = nullptr);

  // Empty when the text came from no file.
  const QString& path() const { return m_sPath; }
  QString fileName() const;
  int headerLines() const { return m_iHeaderLines; }

  // From now on stands for the file the module was read from.
  void take(const QString& sPath, const TSourceText& source);
  // Writes the header and the lines to the path, in the file's encoding and
  // line ends (a new file as the VBA editor writes one; UTF-8 when the
  // encoding lacks a character), and from then on stands for that file.
  // Throws TFileError. Returns false when the encoding had to change.
  bool save(const QString& sPath, const std::vector<std::string>& lstLines);

  // True when the file's bytes differ from those last read or written; the
  // new bytes count as known from then on.
  bool takeChangeOnDisk();

 signals:
  // The file on disk was touched; takeChangeOnDisk tells whether it changed.
  void touchedOnDisk();

 private:
  void watch();
  QByteArray bytesOnDisk() const;

  QString m_sPath;
  std::vector<std::string> m_lstHeader;
  int m_iHeaderLines = 0;
  TSourceFormat m_oFormat;
  QByteArray m_oKnownBytes;
  QFileSystemWatcher m_oWatcher;
};
