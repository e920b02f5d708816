// The problems of the newest conversion as a table: its error, or the lines
// of the JavaScript that need manual work and the notes, in the order of
// the JavaScript's lines. Columns: kind, VBA line, text. The texts of a
// large result are made only for the rows shown.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

#include "ConversionRunner.h"

struct TProblem {
  enum class TKind { Error, ManualWork, Note };
  TKind kind;
  int iSourceLine;   // 1-based; 0 when not known
  int iOutputLine;   // 0-based; -1 for an error
  size_t iNote = 0;  // into the conversion's notes, for a note
};

class TProblemsModel : public QAbstractTableModel {
 public:
  enum TColumn : int { kKindColumn, kLineColumn, kTextColumn, kColumns };

  using QAbstractTableModel::QAbstractTableModel;

  // The manual-work lines (0-based, ascending) and the notes of a
  // successful conversion.
  void showConversion(std::shared_ptr<const TConversionResult> result, const std::vector<int>& lstManualLines);
  // A failed conversion: one row at the line to correct, its short text,
  // and the full report as the row's tool tip.
  void showError(int iSourceLine, const QString& sText, const QString& sReport);
  void clear();

  const TProblem& problem(int iRow) const { return m_lstProblems[static_cast<size_t>(iRow)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int iRole) const override;
  QVariant headerData(int iSection, Qt::Orientation orientation, int iRole) const override;

 private:
  QString text(const TProblem& problem) const;

  std::vector<TProblem> m_lstProblems;
  std::shared_ptr<const TConversionResult> m_pResult;
  QString m_sErrorText;
  QString m_sErrorReport;
};
