// The project's modules in a dock: one entry per module file; choosing one
// asks for it to be shown.
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <QStringList>

class TProjectList : public QDockWidget {
  Q_OBJECT

 public:
  explicit TProjectList(QWidget* parent = nullptr);

  // The modules' files; the list names them.
  void setModules(const QStringList& lstPaths);
  void setCurrent(int iModule);
  QListWidget& list() { return m_oList; }

 signals:
  void moduleChosen(int iModule);

 private:
  QListWidget m_oList;
};
