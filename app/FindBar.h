// The find bar below the editors: a search text and buttons for the next and
// the previous match. Return finds the next, Shift+Return the previous,
// Escape closes the bar. The window does the searching.
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

class TFindBar : public QWidget {
  Q_OBJECT

 public:
  explicit TFindBar(QWidget* parent = nullptr);

  QString text() const { return m_oText.text(); }
  // Shows the bar with its text selected for typing over.
  void open();
  // Tints the search text when it was not found.
  void setFound(bool bFound);

 signals:
  void findRequested(const QString& sText, bool bForward);
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void close();

  QHBoxLayout m_oLayout;
  QLabel m_oLabel;
  QLineEdit m_oText;
  QToolButton m_oPrevious;
  QToolButton m_oNext;
  QToolButton m_oClose;
};
