#include "ProblemsList.h"

#include <QHeaderView>

TProblemsList::TProblemsList(QWidget* parent)
    : QDockWidget(QStringLiteral("Problems"), parent), m_oModel(this), m_oView(this) {
  setObjectName(QStringLiteral("ProblemsList"));
  m_oView.setObjectName(QStringLiteral("ProblemsTable"));
  m_oView.setModel(&m_oModel);
  m_oView.setRootIsDecorated(false);
  // Rows of one height let a list of many thousand entries scroll at once.
  m_oView.setUniformRowHeights(true);
  m_oView.setAllColumnsShowFocus(true);
  m_oView.header()->setStretchLastSection(true);
  m_oView.setColumnWidth(TProblemsModel::kKindColumn, 90);
  m_oView.setColumnWidth(TProblemsModel::kLineColumn, 70);
  setWidget(&m_oView);
  toggleViewAction()->setObjectName(QStringLiteral("ViewProblems"));
  toggleViewAction()->setText(QStringLiteral("Prob&lems"));
  toggleViewAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
  connect(&m_oView, &QTreeView::clicked, this, &TProblemsList::choose);
  connect(&m_oView, &QTreeView::activated, this, &TProblemsList::choose);
}

void TProblemsList::choose(const QModelIndex& index) {
  if (!index.isValid()) return;
  const TProblem& problem = m_oModel.problem(index.row());
  emit problemChosen(problem.iSourceLine, problem.iOutputLine);
}
