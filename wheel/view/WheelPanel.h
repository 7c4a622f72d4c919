#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "WheelPlacement.h"

namespace kelvo {

class WheelModel;
class WheelView;

/// The desktop's screens in Qt's order, and which of them is the primary one.
struct DesktopScreens {
    std::vector<ScreenArea> areas;
    int primary = 0;

    static DesktopScreens now();
};

/// The frameless, translucent, always-on-top window that holds the wheel view. It takes the
/// keyboard focus, so that the wheel is used from the keyboard, and swallows the keys it uses.
class WheelPanel : public QWidget {
    Q_OBJECT
  public:
    explicit WheelPanel(WheelModel& wheel);

    /// Moves the panel so that the wheel is centred on `pointer` as far as the screen allows.
    void placeAround(QPoint pointer);
    /// Shows the panel in front and gives it the keyboard focus.
    void present();
    /// True when a mouse press at this global position lands on the panel itself.
    bool receivesPressAt(QPoint globalPosition) const;

    WheelView& view() const { return *view_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab and Shift+Tab move the wheel's highlight, not the focus.
    bool focusNextPrevChild(bool) override { return false; }
    void changeEvent(QEvent* event) override;

  private:
    void updateMask();
    void askForFocusAgain();
    /// Asks sway to put the window back where it was placed when sway moved it.
    void moveOnSway();
    /// The backdrop's disc in the panel's coordinates.
    QRegion disc() const;
    QPainterPath discPath() const;
    /// Draws the backdrop, cuts the window and asks for blur as this desktop needs.
    void fitBackdrop();

    WheelModel& wheel_;
    WheelView* view_;  // owned by this widget as its child
    bool wasActive_ = false;
    bool cutRound_ = false;  // the window is cut to the disc (no compositor blends it)
    QTimer focusRetry_;
    int focusRequestsLeft_ = 0;
    QTimer swayMove_;
    QPoint swayPlace_;  // where the panel belongs while sway may still move it
    int swayChecksLeft_ = 0;
};

}  // namespace kelvo
