#include "ProjectList.h"

#include <QFileInfo>
#include <QSignalBlocker>

TProjectList::TProjectList(QWidget* parent) : QDockWidget(QStringLiteral("Project"), parent), m_oList(this) {
  setObjectName(QStringLiteral("ProjectModules"));
  m_oList.setObjectName(QStringLiteral("ProjectModuleList"));
  setWidget(&m_oList);
  toggleViewAction()->setObjectName(QStringLiteral("ViewProject"));
  toggleViewAction()->setText(QStringLiteral("Pro&ject"));
  connect(&m_oList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit moduleChosen(m_oList.row(item)); });
  connect(&m_oList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit moduleChosen(m_oList.row(item)); });
}

void TProjectList::setModules(const QStringList& lstPaths) {
  m_oList.clear();
  for (const QString& path : lstPaths) {
    m_oList.addItem(QFileInfo(path).fileName());
    m_oList.item(m_oList.count() - 1)->setToolTip(path);
  }
}

void TProjectList::setCurrent(int iModule) {
  const QSignalBlocker quiet(m_oList);
  m_oList.setCurrentRow(iModule);
}
