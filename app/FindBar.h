// The find bar below the editors: a search text with options (match case,
// whole word, regular expression) and buttons for the next and the previous
// match; in replace mode a second row with the replacement and Replace and
// Replace All. Return finds the next, Shift+Return the previous, Escape
// closes the bar. The window does the searching.
#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "TextSearch.h"

class TFindBar : public QWidget {
  Q_OBJECT

 public:
  explicit TFindBar(QWidget* parent = nullptr);

  QString text() const { return m_oText.text(); }
  TSearchOptions options() const;
  QString replacement() const { return m_oReplacement.text(); }
  bool isReplacing() const { return m_oReplaceRow.isVisible(); }
  // Shows the bar, with or without the replace row, with its search text
  // selected for typing over.
  void open(bool bReplace = false);
  // Tints the search text when it was not found.
  void setFound(bool bFound);

 signals:
  void findRequested(bool bForward);
  void replaceRequested();
  void replaceAllRequested();
  // The search text or an option changed.
  void searchChanged();
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpOption(QCheckBox& option, const char* sName, const QString& sText);
  void close();

  QVBoxLayout m_oLayout;
  QWidget m_oFindRow;
  QHBoxLayout m_oFindLayout;
  QLabel m_oLabel;
  QLineEdit m_oText;
  QCheckBox m_oMatchCase;
  QCheckBox m_oWholeWord;
  QCheckBox m_oRegex;
  QToolButton m_oPrevious;
  QToolButton m_oNext;
  QToolButton m_oClose;
  QWidget m_oReplaceRow;
  QHBoxLayout m_oReplaceLayout;
  QLabel m_oReplaceLabel;
  QLineEdit m_oReplacement;
  QToolButton m_oReplace;
  QToolButton m_oReplaceAll;
};
