// The panel above the editors that holds the Convert button. The button
// keeps the design's place relative to the middle of the panel: it stands
// where designed at the designed width and stays centred at every other.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QRect>

class TButtonPanel : public QFrame {
 public:
  static constexpr int kHeight = 73;

  explicit TButtonPanel(QWidget* parent = nullptr);

  QPushButton& button() { return m_oButton; }

  // Where the button goes in a panel of the given width.
  static QRect buttonGeometry(int iPanelWidth);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton m_oButton;
};
