#include "WheelPanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <cmath>

#include "DesktopWindow.h"
#include "WheelBackdrop.h"
#include "WheelLayout.h"
#include "WheelModel.h"
#include "WheelPlacement.h"
#include "WheelView.h"
#include "platform/session/SessionType.h"
#include "platform/session/SwayCommand.h"

namespace kelvo {

namespace {

// A window manager may refuse an activation whose timestamp is older than the user's last
// input; asked again with a fresh time it agrees. Asked a few times within the first second
// only, so that focus the user moved on purpose is left alone.
constexpr int focusRetryMilliseconds = 150;
constexpr int focusRequestsAfterShow = 6;

// Sway centres every floating X11 window whatever position it asks for, when it maps it:
// there the wheel is watched for a while after it shows and moved back where it belongs
// through sway's own command whenever it is elsewhere.
constexpr int swayWatchMilliseconds = 1500;
constexpr int swayCheckMilliseconds = 15;
constexpr int swayReplyMilliseconds = 100;

}  // namespace

WheelPanel::WheelPanel(WheelModel& wheel)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      wheel_(wheel),
      view_(new WheelView(wheel, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(view_->size());
    view_->move(0, 0);
    focusRetry_.setInterval(focusRetryMilliseconds);
    connect(&focusRetry_, &QTimer::timeout, this, &WheelPanel::askForFocusAgain);
    swayMove_.setInterval(swayCheckMilliseconds);
    connect(&swayMove_, &QTimer::timeout, this, &WheelPanel::moveOnSway);
}

DesktopScreens DesktopScreens::now() {
    DesktopScreens screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i) {
        screens.areas.push_back({all[i]->geometry(), all[i]->availableGeometry()});
        if (all[i] == QGuiApplication::primaryScreen()) {
            screens.primary = i;
        }
    }
    return screens;
}

void WheelPanel::placeAround(QPoint pointer) {
    const DesktopScreens screens = DesktopScreens::now();
    // On a screen smaller than the canvas the whole wheel is drawn smaller, to fit.
    const double scale = wheelScale(usableAreaAt(pointer, screens.areas, screens.primary));
    if (scale != view_->scale()) {
        view_->setScale(scale);
        setFixedSize(view_->size());
    }
    const int side = static_cast<int>(std::lround(WheelLayout::canvasSize * scale));
    // The canvas is placed as the wheel; the room for its shadow may reach off the screen.
    const QPoint room = view_->toWidget({0, 0}).toPoint();
    move(panelOrigin(pointer, screens.areas, screens.primary, side) - room);
}

QRegion WheelPanel::disc() const {
    return QRegion(discPath().toFillPolygon().toPolygon());
}

QPainterPath WheelPanel::discPath() const {
    const WheelLayout layout{static_cast<int>(wheel_.formats().size()),
                             static_cast<int>(wheel_.actions().size())};
    const double radius = layout.backdropDiameter() / 2;
    const double centre = WheelLayout::canvasSize / 2;
    const QPointF middle = view_->toWidget({centre, centre});
    QPainterPath path;
    path.addEllipse(middle, radius * view_->scale(), radius * view_->scale());
    return path;
}

void WheelPanel::fitBackdrop() {
    // Asked at every opening: a compositor may have started or stopped since the last one.
    const bool compositor = desktopHasCompositor();
    const WheelBackdrop backdrop = WheelBackdrop::forDesktop(compositor, desktopOffersBlur());
    view_->setBackdrop(backdrop);
    // Without a compositor the translucent corners would show black: the window is cut round.
    cutRound_ = backdrop.roundMask;
    cutToShape(*this, cutRound_ ? discPath() : QPainterPath());
    setBlurBehind(*this, backdrop.blur ? disc() : QRegion());
}

void WheelPanel::present() {
    wasActive_ = false;
    fitBackdrop();
    show();
    raise();
    activateWindow();
    showOnEveryDesktop(*this);
    freshenEventTime(*this);
    focusRequestsLeft_ = focusRequestsAfterShow;
    focusRetry_.start();
    if (SessionType::current().sway) {
        swayPlace_ = pos();
        swayChecksLeft_ = swayWatchMilliseconds / swayCheckMilliseconds;
        swayMove_.start();
    }
}

void WheelPanel::moveOnSway() {
    if (!isVisible() || swayChecksLeft_-- <= 0) {
        swayMove_.stop();
        return;
    }
    if (pos() == swayPlace_) {
        return;
    }
    // Sway's layout is XWayland's root window: device pixels.
    const QScreen* on = screen();
    const QPoint origin = on->geometry().topLeft();
    const QPoint native = origin + (swayPlace_ - origin) * on->devicePixelRatio();
    const QString command = QString("[id=%1] move absolute position %2 %3")
                                .arg(winId())
                                .arg(native.x())
                                .arg(native.y());
    // Refused while sway has not taken the window in yet: the next check asks again.
    runSwayCommand(command.toStdString(), swayReplyMilliseconds);
}

void WheelPanel::askForFocusAgain() {
    if (!isVisible() || isActiveWindow() || wasActive_ || focusRequestsLeft_ <= 0) {
        focusRetry_.stop();
        return;
    }
    --focusRequestsLeft_;
    raise();
    activateWindow();
    freshenEventTime(*this);  // for the next request, should this one be refused too
}

bool WheelPanel::receivesPressAt(QPoint globalPosition) const {
    if (!isVisible() || !geometry().contains(globalPosition)) {
        return false;
    }
    return !cutRound_ || disc().contains(globalPosition - geometry().topLeft());
}

void WheelPanel::changeEvent(QEvent* event) {
    // Another window taking the focus means the user clicked or switched elsewhere: the same
    // as a press outside, also where no X input watcher reports presses.
    if (event->type() == QEvent::ActivationChange && isVisible()) {
        if (isActiveWindow()) {
            wasActive_ = true;
        } else if (wasActive_) {
            wheel_.userLeft();
        }
    }
    QWidget::changeEvent(event);
}

void WheelPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // During a run Escape cancels it; the wheel closes once it has stopped.
        if (wheel_.busy()) {
            wheel_.cancel();
        } else {
            wheel_.close();
        }
        event->accept();
        return;
    }
    if (view_->keyPressed(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvo
