#include "ProjectFolder.h"

#include <QDir>

#include <filesystem>

#include "DesignerHeader.h"
#include "ModuleFiles.h"

QStringList projectModuleFiles(const QString& sFolder) {
  const QDir folder(sFolder);
  QStringList paths;
  const QStringList names = folder.entryList({QStringLiteral("*.bas"), QStringLiteral("*.cls"), QStringLiteral("*.frm")},
                                             QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) paths.append(folder.filePath(name));
  return paths;
}

std::vector<TProjectModule> readProjectModules(const QStringList& lstPaths) {
  std::vector<TProjectModule> modules;
  for (const QString& path : lstPaths) {
    const TModuleOptions module = moduleOfFile(std::filesystem::path(path.toStdU16String()));
    modules.push_back({path.toStdString(), module.oKind, readModule(path).m_lstLines});
  }
  return modules;
}
