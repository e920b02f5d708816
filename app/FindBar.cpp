#include "FindBar.h"

#include <QKeyEvent>

#include "EditorColours.h"

namespace {

// The search text's background when it was not found, on a white paper.
const QColor kNotFoundTint(0xff, 0xd8, 0xd8);

}  // namespace

TFindBar::TFindBar(QWidget* parent)
    : QWidget(parent),
      m_oLayout(this),
      m_oFindRow(this),
      m_oFindLayout(&m_oFindRow),
      m_oLabel(QStringLiteral("Find:"), &m_oFindRow),
      m_oText(&m_oFindRow),
      m_oMatchCase(&m_oFindRow),
      m_oWholeWord(&m_oFindRow),
      m_oRegex(&m_oFindRow),
      m_oPrevious(&m_oFindRow),
      m_oNext(&m_oFindRow),
      m_oClose(&m_oFindRow),
      m_oReplaceRow(this),
      m_oReplaceLayout(&m_oReplaceRow),
      m_oReplaceLabel(QStringLiteral("Replace:"), &m_oReplaceRow),
      m_oReplacement(&m_oReplaceRow),
      m_oReplace(&m_oReplaceRow),
      m_oReplaceAll(&m_oReplaceRow) {
  setObjectName(QStringLiteral("FindBar"));
  m_oText.setObjectName(QStringLiteral("FindText"));
  m_oLabel.setBuddy(&m_oText);
  setUpOption(m_oMatchCase, "FindMatchCase", QStringLiteral("Case"));
  m_oMatchCase.setToolTip(QStringLiteral("Match case"));
  setUpOption(m_oWholeWord, "FindWholeWord", QStringLiteral("Word"));
  m_oWholeWord.setToolTip(QStringLiteral("Whole words only"));
  setUpOption(m_oRegex, "FindRegex", QStringLiteral("Regex"));
  m_oRegex.setToolTip(QStringLiteral("Regular expression"));
  m_oPrevious.setText(QStringLiteral("Previous"));
  m_oNext.setText(QStringLiteral("Next"));
  m_oClose.setText(QStringLiteral("\u00d7"));
  m_oClose.setToolTip(QStringLiteral("Close the find bar (Escape)"));
  m_oClose.setAutoRaise(true);
  m_oLayout.setContentsMargins(4, 2, 4, 2);
  m_oLayout.setSpacing(2);
  m_oLayout.addWidget(&m_oFindRow);
  m_oLayout.addWidget(&m_oReplaceRow);
  m_oFindLayout.setContentsMargins(0, 0, 0, 0);
  for (QWidget* part : std::initializer_list<QWidget*>{&m_oLabel, &m_oText, &m_oMatchCase, &m_oWholeWord,
                                                       &m_oRegex, &m_oPrevious, &m_oNext, &m_oClose})
    m_oFindLayout.addWidget(part, part == &m_oText ? 1 : 0);

  m_oReplaceRow.setObjectName(QStringLiteral("ReplaceRow"));
  m_oReplacement.setObjectName(QStringLiteral("ReplaceText"));
  m_oReplaceLabel.setBuddy(&m_oReplacement);
  m_oReplace.setObjectName(QStringLiteral("ReplaceOne"));
  m_oReplace.setText(QStringLiteral("Replace"));
  m_oReplaceAll.setObjectName(QStringLiteral("ReplaceAll"));
  m_oReplaceAll.setText(QStringLiteral("Replace All"));
  m_oReplaceLayout.setContentsMargins(0, 0, 0, 0);
  m_oReplaceLayout.addWidget(&m_oReplaceLabel);
  m_oReplaceLayout.addWidget(&m_oReplacement, 1);
  m_oReplaceLayout.addWidget(&m_oReplace);
  m_oReplaceLayout.addWidget(&m_oReplaceAll);
  // The labels line up, so that both texts start at one place.
  m_oLabel.setMinimumWidth(m_oReplaceLabel.sizeHint().width());

  m_oText.installEventFilter(this);
  m_oReplacement.installEventFilter(this);
  connect(&m_oText, &QLineEdit::textEdited, this, [this] {
    setFound(true);
    emit searchChanged();
  });
  connect(&m_oNext, &QToolButton::clicked, this, [this] { emit findRequested(true); });
  connect(&m_oPrevious, &QToolButton::clicked, this, [this] { emit findRequested(false); });
  connect(&m_oReplace, &QToolButton::clicked, this, &TFindBar::replaceRequested);
  connect(&m_oReplaceAll, &QToolButton::clicked, this, &TFindBar::replaceAllRequested);
  connect(&m_oClose, &QToolButton::clicked, this, &TFindBar::close);
  hide();
}

void TFindBar::setUpOption(QCheckBox& option, const char* sName, const QString& sText) {
  option.setObjectName(QLatin1String(sName));
  option.setText(sText);
  connect(&option, &QCheckBox::toggled, this, [this] {
    setFound(true);
    emit searchChanged();
  });
}

TSearchOptions TFindBar::options() const {
  return {m_oText.text(), m_oMatchCase.isChecked(), m_oWholeWord.isChecked(), m_oRegex.isChecked()};
}

void TFindBar::open(bool bReplace) {
  m_oReplaceRow.setVisible(bReplace);
  show();
  m_oText.setFocus();
  m_oText.selectAll();
  emit searchChanged();
}

void TFindBar::setFound(bool bFound) {
  m_oText.setStyleSheet(bFound ? QString()
                               : QStringLiteral("background: ") + tintOn(palette(), kNotFoundTint).name());
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
  if ((watched != &m_oText && watched != &m_oReplacement) || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // In the replacement, Return replaces; in the search text it finds.
  if (watched == &m_oReplacement) emit replaceRequested();
  else emit findRequested(!(key->modifiers() & Qt::ShiftModifier));
  return true;
}

void TFindBar::close() {
  hide();
  emit closed();
}
