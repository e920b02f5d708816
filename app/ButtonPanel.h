// The panel above the editors that holds the Convert button. The button
// keeps the design's place relative to the middle of the panel: it stands
// where designed at the designed width and stays centred at every other.
// In a window too low for the design's 73 pixels the panel gives up height
// first, down to a compact strip with a lower button.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QRect>

class TButtonPanel : public QFrame {
 public:
  static constexpr int kHeight = 73;
  static constexpr int kCompactHeight = 40;

  explicit TButtonPanel(QWidget* parent = nullptr);

  QPushButton& button() { return m_oButton; }
  QSize sizeHint() const override;

  // Where the button goes in a panel of the given size.
  static QRect buttonGeometry(int iPanelWidth, int iPanelHeight = kHeight);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton m_oButton;
};
