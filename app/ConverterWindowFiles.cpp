// The VBA's file: opening, saving, the question about unsaved changes, a
// change made by another program; and exporting the JavaScript.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <utility>

#include "ConverterWindow.h"
#include "DesignerHeader.h"
#include "ModuleFiles.h"
#include "ProjectFolder.h"

namespace {

std::vector<std::string> editorLines(const QsciScintilla& editor) {
  // The text is taken as UTF-8 bytes and split into lines for saving.
  return splitLines(editor.text().toStdString());
}

}  // namespace

// A file opened alone leaves the project. The project is set aside before
// the file is read, as a short text converts as soon as it is in.
bool TConverterWindow::openFile(const QString& sPath) {
  // The project is taken out, not dropped, so a failed load can put it back unchanged.
  std::shared_ptr<const TProjectContext> project = std::exchange(m_pProject, nullptr);
  if (!loadModuleFile(sPath)) {
    m_pProject = std::move(project);
    return false;
  }
  // Runs only after a successful load, which clears the list and hides the project panel.
  leaveProject();
  noteFileUsed(m_oSourceFile.path());
  return true;
}

// A file that cannot be opened is told before anything is asked.
bool TConverterWindow::loadModuleFile(const QString& sPath) {
  TSourceText source;
  try {
    // The file is read before the question about unsaved changes, so an unreadable file never
    // asks.
    source = readModule(sPath);
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  if (!askToSaveChanges()) return false;
  // The file record is updated before loadSource, so the captions and the conversion that follow
  // see the new file.
  m_oSourceFile.take(sPath, source);
  m_oModule = moduleOfFile(std::filesystem::path(sPath.toStdU16String()));
  loadSource(source);
  return true;
}

// The window stays as it was when the first module cannot be shown.
bool TConverterWindow::openProject(const QString& sFolder) {
  const QStringList files = projectModuleFiles(sFolder);
  if (files.isEmpty()) {
    showError(QStringLiteral("%1 holds no VBA modules (.bas, .cls, .frm).").arg(QDir::toNativeSeparators(sFolder)));
    return false;
  }
  // The project is cleared so that the check in showProjectModule cannot treat module 0 as already
  // shown and skip the load.
  QStringList previousFiles = std::exchange(m_lstProjectFiles, files);
  std::shared_ptr<const TProjectContext> previous = std::exchange(m_pProject, nullptr);
  if (!showProjectModule(0)) {
    m_lstProjectFiles = std::move(previousFiles);
    m_pProject = std::move(previous);
    return false;
  }
  m_oProjectList.setModules(files);
  m_oProjectList.setCurrent(0);
  m_oProjectList.show();
  m_oSettings.setLastFolder(sFolder);
  return true;
}

// The others as they are on disk now, so that what was saved in one module
// reaches the next one shown. The project is set before the module is read,
// as a short text converts as soon as it is in.
bool TConverterWindow::showProjectModule(int iModule) {
  // Out of range, including when there is no project list at all.
  if (iModule < 0 || iModule >= m_lstProjectFiles.size()) return false;
  // The module already shown is neither reread nor reloaded.
  if (m_pProject && m_pProject->iModule == static_cast<size_t>(iModule)) return true;
  std::vector<TProjectModule> modules;
  try {
    // Every module is read again at each switch.
    modules = readProjectModules(m_lstProjectFiles);
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  std::shared_ptr<const TProjectContext> previous = std::exchange(
      m_pProject,
      std::make_shared<const TProjectContext>(TProjectContext{std::move(modules), static_cast<size_t>(iModule)}));
  if (!loadModuleFile(m_lstProjectFiles[iModule])) {
    m_pProject = std::move(previous);
    // The project list's selection goes back to the module still shown.
    if (m_pProject) m_oProjectList.setCurrent(static_cast<int>(m_pProject->iModule));
    return false;
  }
  m_oProjectList.setCurrent(iModule);
  return true;
}

void TConverterWindow::leaveProject() {
  m_lstProjectFiles.clear();
  m_pProject.reset();
  m_oProjectList.setModules({});
  m_oProjectList.hide();
}

void TConverterWindow::chooseProjectToOpen() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Open Project Folder"),
                                                           m_oSettings.lastFolder());
  if (!folder.isEmpty()) openProject(folder);
}

// The JavaScript shown always belongs to the file named in the title.
void TConverterWindow::loadSource(const TSourceText& source) {
  m_oTypingPause.stop();
  // The version bump keeps a conversion of the old text from being marked Current.
  ++m_iSourceVersion;
  setOutputState(TOutputState::OutOfDate);
  // Runs once the text is in: the fill itself is not an unsaved change, and the explicit
  // conversion brings any error into view.
  m_oSourceFiller.fill(joinLines(source.m_lstLines), [this] {
    m_oSourceEditor.setModified(false);
    showStates();
    requestConversion(true);
  });
}

bool TConverterWindow::saveSource(const QString& sPath) {
  bool keptEncoding = true;
  try {
    // save returns false when the file's encoding cannot hold a character, in which case the file
    // was written as UTF-8.
    keptEncoding = m_oSourceFile.save(sPath, editorLines(m_oSourceEditor));
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  m_oSourceEditor.setModified(false);
  // Uses the file's path after saving, which becomes the chosen one after Save As.
  noteFileUsed(m_oSourceFile.path());
  showStates();
  if (!keptEncoding)
    m_oConversionStatus.setText(QStringLiteral("Saved as UTF-8: the file's encoding lacks a character of the text"));
  return true;
}

bool TConverterWindow::saveSourceToItsFile() {
  if (m_oSourceFile.path().isEmpty()) return chooseFileToSaveSource();
  return saveSource(m_oSourceFile.path());
}

bool TConverterWindow::chooseFileToSaveSource() {
  // The dialog offers Module1.bas, or the current file's name, in the last used folder.
  const QString name = m_oSourceFile.path().isEmpty() ? QStringLiteral("Module1.bas") : m_oSourceFile.fileName();
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Save VBA As"), QDir(m_oSettings.lastFolder()).filePath(name),
      QStringLiteral("VBA modules (*.bas *.cls *.frm);;All files (*)"));
  // A cancelled dialog gives false, as a failed save does.
  return !path.isEmpty() && saveSource(path);
}

// Save, Discard or Cancel when the VBA has edits that are not saved; true
// when the window may go on (closing, opening another file).
bool TConverterWindow::askToSaveChanges() {
  if (!m_oSourceEditor.isModified()) return true;
  const QString name = m_oSourceFile.path().isEmpty() ? QStringLiteral("the VBA") : m_oSourceFile.fileName();
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kProgramName),
                  QStringLiteral("Save changes to %1?").arg(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("SaveChangesQuestion"));
  box.setInformativeText(QStringLiteral("Your changes are lost if you don't save them."));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      // A Save that fails or is cancelled returns false, so the close or open is stopped too.
      return saveSourceToItsFile();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void TConverterWindow::checkFileOnDisk() {
  // The dialog's exec runs an event loop that can call this again. The flag keeps a second
  // question from opening meanwhile.
  if (m_bAskingAboutDisk || !m_oSourceFile.takeChangeOnDisk()) return;
  m_bAskingAboutDisk = true;
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramName),
                  QStringLiteral("%1 was changed by another program. Reload it?").arg(m_oSourceFile.fileName()),
                  QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("ReloadQuestion"));
  if (m_oSourceEditor.isModified())
    box.setInformativeText(QStringLiteral("Reloading loses the changes you have not saved."));
  QPushButton* reload = box.addButton(QStringLiteral("&Reload"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("&Keep Mine"), QMessageBox::RejectRole);
  box.exec();
  m_bAskingAboutDisk = false;
  if (box.clickedButton() != reload) {
    // What the editor holds now differs from the file.
    m_oSourceEditor.setModified(true);
    showStates();
    return;
  }
  try {
    // Reload replaces the text without asking about unsaved changes; the informative text above is
    // the only warning.
    const TSourceText source = readModule(m_oSourceFile.path());
    m_oSourceFile.take(m_oSourceFile.path(), source);
    loadSource(source);
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
  }
}

void TConverterWindow::chooseFileToOpen() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open VBA Module"), m_oSettings.lastFolder(),
      QStringLiteral("VBA modules (*.bas *.cls *.frm *.txt);;All files (*)"));
  if (!path.isEmpty()) openFile(path);
}

std::optional<QString> TConverterWindow::exportRefusal() const {
  // The order matters: hand-edited output is allowed before the isOutputCurrent check, which would
  // refuse it.
  if (m_oOutputState == TOutputState::Failed)
    return QStringLiteral("The JavaScript cannot be exported: the conversion failed. Correct the VBA first.");
  if (m_oOutputState == TOutputState::EditedByHand) return std::nullopt;
  if (!isOutputCurrent())
    return QStringLiteral("The JavaScript cannot be exported yet: it is out of date, the VBA changed after "
                          "it was converted. Wait for the conversion, or press Ctrl+Return.");
  return std::nullopt;
}

void TConverterWindow::chooseFileToExport() {
  // The refusal comes before the dialog, and exportJavaScript checks again, so a direct call is
  // held to the same rule.
  if (const std::optional<QString> refusal = exportRefusal()) {
    showError(*refusal);
    return;
  }
  // completeBaseName keeps everything up to the last dot, so "a.b.bas" suggests "a.b.js".
  const QString name = m_oSourceFile.path().isEmpty()
                           ? QStringLiteral("Module.js")
                           : QFileInfo(m_oSourceFile.path()).completeBaseName() + QStringLiteral(".js");
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Export JavaScript"), QDir(m_oSettings.lastFolder()).filePath(name),
      QStringLiteral("JavaScript (*.js);;All files (*)"));
  if (!path.isEmpty()) exportJavaScript(path);
}

bool TConverterWindow::exportJavaScript(const QString& sPath) {
  if (const std::optional<QString> refusal = exportRefusal()) {
    showError(*refusal);
    return false;
  }
  try {
    writeJavaScript(sPath, m_oOutputEditor.text());
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  // After an export, the hand edits no longer count as unsaved.
  m_oOutputEditor.setModified(false);
  m_oSettings.setLastFolder(QFileInfo(sPath).absolutePath());
  return true;
}

void TConverterWindow::noteFileUsed(const QString& sPath) {
  m_oSettings.addRecentFile(sPath);
  m_oSettings.setLastFolder(QFileInfo(sPath).absolutePath());
  fillRecentFilesMenu();
}

void TConverterWindow::fillRecentFilesMenu() {
  m_pRecentMenu->clear();
  const QStringList files = m_oSettings.recentFiles();
  // Labels are numbered from 1 with an accelerator digit, e.g. "&1 Module1.bas". The full path
  // appears as the tip.
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString& path = files[i];
    QAction* action =
        m_pRecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setStatusTip(path);
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] {
      // A file that is gone or unreadable leaves the list.
      if (!openFile(path) && !QFileInfo(path).isReadable()) {
        m_oSettings.removeRecentFile(path);
        fillRecentFilesMenu();
      }
    });
  }
  // An empty list leaves the submenu greyed out.
  m_pRecentMenu->setEnabled(!files.isEmpty());
}
