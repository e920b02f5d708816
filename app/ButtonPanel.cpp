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
  // The design's height unless the window is too low for it.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  setMinimumHeight(kCompactHeight);
  setMaximumHeight(kHeight);
  m_oButton.setObjectName(QStringLiteral("Button1"));
  m_oButton.setFont(buttonFont());
  m_oButton.setGeometry(buttonGeometry(kDesignWidth));
}

QSize TButtonPanel::sizeHint() const { return {kDesignWidth, kHeight}; }

QRect TButtonPanel::buttonGeometry(int iPanelWidth, int iPanelHeight) {
  const int left = (iPanelWidth - kDesignButton.width()) / 2 + kOffsetFromMiddle;
  QRect button = kDesignButton.translated(std::max(0, left) - kDesignButton.left(), 0);
  if (iPanelHeight >= kHeight) return button;
  // Lower, with a margin of 4 pixels above and below.
  const int height = std::min(kDesignButton.height(), iPanelHeight - 8);
  button.setTop((iPanelHeight - height) / 2);
  button.setHeight(height);
  return button;
}

void TButtonPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  m_oButton.setGeometry(buttonGeometry(event->size().width(), event->size().height()));
}
