// What the window remembers between runs: its geometry and docks, the
// splitter and whether the editors stand side by side, the zoom, word wrap,
// whether notes are shown, exact conversion, the recent files and the last
// folder. Kept in the settings of the
// application's organisation and name (QSettings' defaults), so a test that
// sets other names or a settings path of its own never touches the user's.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

class TWindowSettings {
 public:
  static constexpr int kMaxRecentFiles = 8;

  // Empty when nothing was saved: the window then starts as designed.
  QByteArray geometry() const;
  void setGeometry(const QByteArray& geometry);
  QByteArray splitterState() const;
  void setSplitterState(const QByteArray& state);
  // The docks (the problems list): empty when nothing was saved.
  QByteArray dockState() const;
  void setDockState(const QByteArray& state);
  // VBA left and JavaScript right unless the user chose top and bottom.
  bool sideBySide() const;
  void setSideBySide(bool bSideBySide);

  int zoom() const;
  void setZoom(int iZoom);
  // Off unless the user chose it.
  bool wrapsLines() const;
  void setWrapsLines(bool bWrap);
  // True unless the user hid them.
  bool showsNotes() const;
  void setShowsNotes(bool bShow);
  // Convert > Exact VBA Meaning; off unless the user chose it.
  bool convertsExactly() const;
  void setConvertsExactly(bool bExact);

  // The most recent first.
  QStringList recentFiles() const;
  void addRecentFile(const QString& sPath);
  void removeRecentFile(const QString& sPath);

  // Where file dialogs start; empty when none was used yet.
  QString lastFolder() const;
  void setLastFolder(const QString& sFolder);

 private:
  QSettings m_oSettings;
};
