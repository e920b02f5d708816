// The problems list: a dock with the newest conversion's error, or its
// lines that need manual work and its notes (kind, VBA line, text).
// Choosing an entry (a click, or Return on it) asks for its lines to be
// shown.
#pragma once

#include <QDockWidget>
#include <QTreeView>

#include "ProblemsModel.h"

class TProblemsList : public QDockWidget {
  Q_OBJECT

 public:
  explicit TProblemsList(QWidget* parent = nullptr);

  TProblemsModel& model() { return m_oModel; }
  QTreeView& view() { return m_oView; }

 signals:
  // The VBA line (1-based, 0 for none) and the JavaScript line (0-based,
  // -1 for none) of the entry chosen.
  void problemChosen(int iSourceLine, int iOutputLine);

 private:
  void choose(const QModelIndex& index);

  TProblemsModel m_oModel;
  QTreeView m_oView;
};
