#include "ButtonPanel.h"

#include <QResizeEvent>

#include <algorithm>

#include "DesignFonts.h"

namespace {

// The design: a 185 x 49 button at left 240, top 18 in a panel 679 wide, so
// its middle lies 7 pixels left of the panel's.
constexpr int kDesignWidth = 679;
constexpr QRect kDesignButton(240, 18, 185, 49);
constexpr int kOffsetFromMiddle = kDesignButton.left() - (kDesignWidth - kDesignButton.width()) / 2;

}  // namespace

TButtonPanel::TButtonPanel(QWidget* parent)
    : QFrame(parent), m_oButton(QStringLiteral("Convert"), this) {
  setObjectName(QStringLiteral("Panel3"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setFixedHeight(kHeight);
  m_oButton.setObjectName(QStringLiteral("Button1"));
  m_oButton.setFont(buttonFont());
  m_oButton.setGeometry(buttonGeometry(kDesignWidth));
}

QRect TButtonPanel::buttonGeometry(int iPanelWidth) {
  const int left = (iPanelWidth - kDesignButton.width()) / 2 + kOffsetFromMiddle;
  return kDesignButton.translated(std::max(0, left) - kDesignButton.left(), 0);
}

void TButtonPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  m_oButton.setGeometry(buttonGeometry(event->size().width()));
}
