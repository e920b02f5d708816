#include "FindBar.h"

#include <QKeyEvent>

TFindBar::TFindBar(QWidget* parent)
    : QWidget(parent),
      m_oLayout(this),
      m_oLabel(QStringLiteral("Find:"), this),
      m_oText(this),
      m_oPrevious(this),
      m_oNext(this),
      m_oClose(this) {
  setObjectName(QStringLiteral("FindBar"));
  m_oText.setObjectName(QStringLiteral("FindText"));
  m_oLabel.setBuddy(&m_oText);
  m_oPrevious.setText(QStringLiteral("Previous"));
  m_oNext.setText(QStringLiteral("Next"));
  m_oClose.setText(QStringLiteral("\u00d7"));
  m_oClose.setToolTip(QStringLiteral("Close the find bar (Escape)"));
  m_oClose.setAutoRaise(true);
  m_oLayout.setContentsMargins(4, 2, 4, 2);
  m_oLayout.addWidget(&m_oLabel);
  m_oLayout.addWidget(&m_oText, 1);
  m_oLayout.addWidget(&m_oPrevious);
  m_oLayout.addWidget(&m_oNext);
  m_oLayout.addWidget(&m_oClose);

  m_oText.installEventFilter(this);
  connect(&m_oText, &QLineEdit::textEdited, this, [this] { setFound(true); });
  connect(&m_oNext, &QToolButton::clicked, this, [this] { emit findRequested(text(), true); });
  connect(&m_oPrevious, &QToolButton::clicked, this, [this] { emit findRequested(text(), false); });
  connect(&m_oClose, &QToolButton::clicked, this, &TFindBar::close);
  hide();
}

void TFindBar::open() {
  show();
  m_oText.setFocus();
  m_oText.selectAll();
}

void TFindBar::setFound(bool bFound) {
  m_oText.setStyleSheet(bFound ? QString() : QStringLiteral("background: #ffd8d8"));
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_oText || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    emit findRequested(text(), !(key->modifiers() & Qt::ShiftModifier));
    return true;
  }
  return false;
}

void TFindBar::close() {
  hide();
  emit closed();
}
