#include "ProblemsModel.h"

#include <algorithm>

namespace {

QString kindName(TProblem::TKind kind) {
  switch (kind) {
    case TProblem::TKind::Error:
      return QStringLiteral("Error");
    case TProblem::TKind::ManualWork:
      return QStringLiteral("Manual work");
    case TProblem::TKind::Note:
      return QStringLiteral("Note");
  }
  return {};
}

int sourceLineOf(const std::vector<int32_t>& lstSourceLines, int iOutputLine) {
  const auto line = static_cast<size_t>(iOutputLine);
  return line < lstSourceLines.size() ? lstSourceLines[line] : 0;
}

}  // namespace

void TProblemsModel::showConversion(std::shared_ptr<const TConversionResult> result,
                                    const std::vector<int>& lstManualLines) {
  beginResetModel();
  m_lstProblems.clear();
  m_pResult = std::move(result);
  const TPelmoraConversion& conversion = *m_pResult->m_oConversion;
  const std::vector<int32_t>& map = conversion.lstSourceLines;
  for (const int line : lstManualLines)
    m_lstProblems.push_back({TProblem::TKind::ManualWork, sourceLineOf(map, line), line});
  for (size_t i = 0; i < conversion.lstNotes.size(); ++i) {
    const TPelmoraNote& note = conversion.lstNotes[i];
    m_lstProblems.push_back(
        {TProblem::TKind::Note, note.iSourceLine, static_cast<int>(note.iOutputLine), i});
  }
  // Both lists run in the order of the output lines; merged, a line's manual
  // work comes before its notes.
  std::stable_sort(m_lstProblems.begin(), m_lstProblems.end(),
                   [](const TProblem& a, const TProblem& b) { return a.iOutputLine < b.iOutputLine; });
  endResetModel();
}

void TProblemsModel::showError(int iSourceLine, const QString& sText, const QString& sReport) {
  beginResetModel();
  m_lstProblems = {{TProblem::TKind::Error, iSourceLine, -1}};
  m_pResult.reset();
  m_sErrorText = sText;
  m_sErrorReport = sReport;
  endResetModel();
}

void TProblemsModel::clear() {
  beginResetModel();
  m_lstProblems.clear();
  m_pResult.reset();
  endResetModel();
}

int TProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_lstProblems.size());
}

int TProblemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TProblemsModel::data(const QModelIndex& index, int iRole) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TProblem& problem = m_lstProblems[static_cast<size_t>(index.row())];
  if (iRole == Qt::ToolTipRole)
    return problem.kind == TProblem::TKind::Error ? m_sErrorReport : text(problem);
  if (iRole != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kKindColumn:
      return kindName(problem.kind);
    case kLineColumn:
      return problem.iSourceLine > 0 ? QVariant(problem.iSourceLine) : QVariant(QString());
    default:
      return text(problem);
  }
}

QString TProblemsModel::text(const TProblem& problem) const {
  if (problem.kind == TProblem::TKind::Error) return m_sErrorText;
  const TPelmoraConversion& conversion = *m_pResult->m_oConversion;
  if (problem.kind == TProblem::TKind::Note)
    return QString::fromStdString(conversion.lstNotes[problem.iNote].sSentence);
  return QString::fromStdString(conversion.lstLines[static_cast<size_t>(problem.iOutputLine)]).trimmed();
}

QVariant TProblemsModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const {
  if (orientation != Qt::Horizontal || iRole != Qt::DisplayRole) return {};
  switch (iSection) {
    case kKindColumn:
      return QStringLiteral("Kind");
    case kLineColumn:
      return QStringLiteral("VBA Line");
    default:
      return QStringLiteral("Text");
  }
}
