#include "WindowSettings.h"

namespace {

constexpr const char* kGeometry = "window/geometry";
constexpr const char* kSplitter = "window/splitter";
constexpr const char* kDocks = "window/docks";
constexpr const char* kSideBySide = "view/sideBySide";
constexpr const char* kWrap = "view/wrap";
constexpr const char* kZoom = "view/zoom";
constexpr const char* kNotes = "view/notes";
constexpr const char* kExact = "convert/exact";
constexpr const char* kRecentFiles = "files/recent";
constexpr const char* kLastFolder = "files/lastFolder";

}  // namespace

QByteArray TWindowSettings::geometry() const { return m_oSettings.value(kGeometry).toByteArray(); }

void TWindowSettings::setGeometry(const QByteArray& geometry) { m_oSettings.setValue(kGeometry, geometry); }

QByteArray TWindowSettings::splitterState() const { return m_oSettings.value(kSplitter).toByteArray(); }

void TWindowSettings::setSplitterState(const QByteArray& state) { m_oSettings.setValue(kSplitter, state); }

QByteArray TWindowSettings::dockState() const { return m_oSettings.value(kDocks).toByteArray(); }

void TWindowSettings::setDockState(const QByteArray& state) { m_oSettings.setValue(kDocks, state); }

bool TWindowSettings::sideBySide() const { return m_oSettings.value(kSideBySide, true).toBool(); }

void TWindowSettings::setSideBySide(bool bSideBySide) { m_oSettings.setValue(kSideBySide, bSideBySide); }

bool TWindowSettings::wrapsLines() const { return m_oSettings.value(kWrap, false).toBool(); }

void TWindowSettings::setWrapsLines(bool bWrap) { m_oSettings.setValue(kWrap, bWrap); }

int TWindowSettings::zoom() const { return m_oSettings.value(kZoom, 0).toInt(); }

void TWindowSettings::setZoom(int iZoom) { m_oSettings.setValue(kZoom, iZoom); }

bool TWindowSettings::showsNotes() const { return m_oSettings.value(kNotes, true).toBool(); }

void TWindowSettings::setShowsNotes(bool bShow) { m_oSettings.setValue(kNotes, bShow); }

bool TWindowSettings::convertsExactly() const { return m_oSettings.value(kExact, false).toBool(); }

void TWindowSettings::setConvertsExactly(bool bExact) { m_oSettings.setValue(kExact, bExact); }

QStringList TWindowSettings::recentFiles() const { return m_oSettings.value(kRecentFiles).toStringList(); }

void TWindowSettings::addRecentFile(const QString& sPath) {
  QStringList files = recentFiles();
  files.removeAll(sPath);
  files.prepend(sPath);
  m_oSettings.setValue(kRecentFiles, files.mid(0, kMaxRecentFiles));
}

void TWindowSettings::removeRecentFile(const QString& sPath) {
  QStringList files = recentFiles();
  files.removeAll(sPath);
  m_oSettings.setValue(kRecentFiles, files);
}

QString TWindowSettings::lastFolder() const { return m_oSettings.value(kLastFolder).toString(); }

void TWindowSettings::setLastFolder(const QString& sFolder) { m_oSettings.setValue(kLastFolder, sFolder); }
