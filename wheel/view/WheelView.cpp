/*
 * Draws the wheel and turns mouse and key input into calls on its model. Control runs in a loop: a
 * handler calls the model, the model's change signal runs `follow`, and that starts animations,
 * schedules a repaint and informs assistive technology. Each paint gathers the model's state and
 * the animated values into one scene for the painter. Hit tests work in canvas points, so mouse
 * positions from widget events are converted first.
 */
#include "WheelView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "WheelAccessible.h"
#include "WheelKeys.h"
#include "WheelLayout.h"
#include "WheelModel.h"
#include "WheelPainter.h"
#include "platform/ShownText.h"

namespace kelvo {

namespace {
constexpr int highlightMilliseconds = 120;
constexpr int spinnerTurnMilliseconds = 1000;
constexpr double canvasCentre = WheelLayout::canvasSize / 2;
}  // namespace

WheelView::WheelView(WheelModel& wheel, QWidget* parent) : QWidget(parent), wheel_(wheel) {
    setScale(1);
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // highlight nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    WheelAccessible::install();

    appearAnimation_.setStartValue(0.0);
    appearAnimation_.setEndValue(1.0);
    // The settle time is in seconds and the animation's duration in whole milliseconds, rounded
    // up.
    appearAnimation_.setDuration(static_cast<int>(std::ceil(spring_.settleTime() * 1000)));
    connect(&appearAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                const double progress = value.toDouble();
                // The animation runs evenly from 0 to 1 and is mapped onto the spring's own time.
                // The last step sets exactly 1, whatever the curve gives at its settle time.
                appear_ = progress >= 1 ? 1 : spring_.valueAt(progress * spring_.settleTime());
                update();
            });

    highlightAnimation_.setStartValue(0.0);
    highlightAnimation_.setEndValue(1.0);
    highlightAnimation_.setDuration(highlightMilliseconds);
    highlightAnimation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&highlightAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                const double progress = value.toDouble();
                for (auto& [id, level] : highlight_) {
                    // Every known option moves at once: the hovered one towards 1, the others
                    // towards 0. One that starts at 0.5 and is no longer hovered stands at 0.5 +
                    // (0 - 0.5) * 0.4 = 0.3 when progress is 0.4.
                    const double target = wheel_.hovered() == id ? 1 : 0;
                    level = highlightFrom_[id] + (target - highlightFrom_[id]) * progress;
                }
                update();
            });

    spinnerAnimation_.setStartValue(0.0);
    spinnerAnimation_.setEndValue(1.0);
    spinnerAnimation_.setDuration(spinnerTurnMilliseconds);
    // Loops until `follow` stops it.
    spinnerAnimation_.setLoopCount(-1);
    connect(&spinnerAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                spinnerTurn_ = value.toDouble();
                update(hubArea());
            });

    connect(&wheel_, &WheelModel::changed, this, &WheelView::follow);
}

// The signal does not say what changed, so the model's state is compared with what was remembered
// from the last call.
void WheelView::follow() {
    if (wheel_.shown() && !wasShown_) {
        appear_ = 0;
        // Starting a running animation has no effect, so it is stopped first; otherwise a wheel
        // reopened during its appearance would not begin again.
        appearAnimation_.stop();
        appearAnimation_.start();
    }
    wasShown_ = wheel_.shown();
    if (wheel_.hovered() != lastHovered_) {
        lastHovered_ = wheel_.hovered();
        startHighlight();
    }
    // The ring's moving arc turns only until the run tells how far it is.
    const bool spinning =
        wheel_.busy() && !wheel_.failed() && wheel_.shown() && wheel_.progress().fraction == 0;
    if (spinning && spinnerAnimation_.state() != QAbstractAnimation::Running) {
        spinnerAnimation_.start();
    } else if (!spinning) {
        // Left running, the endless animation would keep repainting the hub.
        spinnerAnimation_.stop();
    }
    // Progress alone redraws the hub only; the window's options and files are drawn as they
    // were (they change only with the look).
    const Look look{wheel_.shown(), wheel_.hovered(), wheel_.busy(), wheel_.failed(),
                    wheel_.cancelling()};
    // Outside a run an unchanged look still repaints everything, because the options and files are
    // not part of the look.
    if (look == lastLook_ && wheel_.busy()) {
        update(hubArea());
    } else {
        update();
    }
    if (look != lastLook_) {
        announce(look);
    }
    // Stays last: the choice of repaint and `announce` both compare with the previous look.
    lastLook_ = look;
}

// Children are numbered formats first, then actions, then the hub: with 5 formats and 2 actions
// these are 0 to 4, 5 to 6, and 7. The wheel's accessible interface has to use the same order, or
// events name the wrong child.
void WheelView::announce(const Look& look) {
    if (!QAccessible::isActive()) {
        return;
    }
    std::vector<ConvertOption> all = wheel_.formats();
    const std::vector<ConvertOption> actions = wheel_.actions();
    all.insert(all.end(), actions.begin(), actions.end());
    const int hub = static_cast<int>(all.size());
    if (look.shown && !lastLook_.shown) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    // Losing the highlight is not announced, only gaining or moving it.
    if (look.hovered != lastLook_.hovered && look.hovered) {
        for (int i = 0; i < hub; ++i) {
            if (all[static_cast<std::size_t>(i)].id == *look.hovered) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(i);
                QAccessible::updateAccessibility(&focus);
            }
        }
    }
    if (look.busy != lastLook_.busy || look.failed != lastLook_.failed) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(hub);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        // A failure is said at once, as an alert.
        if (look.failed && look.failed != lastLook_.failed) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            alert.setChild(hub);
            QAccessible::updateAccessibility(&alert);
        }
    }
}

QRect WheelView::hubArea() const {
    // One canvas point beyond the radius, then rounding outwards and one more widget pixel, so
    // that partial redraws also cover the hub's soft edge.
    const double reach = (WheelLayout::hubRadius + 1) * scale_;
    const QPointF middle = toWidget({canvasCentre, canvasCentre});
    return QRectF(middle.x() - reach, middle.y() - reach, 2 * reach, 2 * reach)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

// The scale must be above zero, since `toCanvas` divides by it.
void WheelView::setScale(double scale) {
    scale_ = scale;
    const double full = WheelLayout::canvasSize + 2 * WheelPainter::shadowRoom;
    // Rounded up so that a fractional last row is not cut off: a full side of 501 at scale 0.5 is
    // 250.5 and becomes 251.
    const int side = static_cast<int>(std::ceil(full * scale_));
    setFixedSize(side, side);
    update();
}

QPointF WheelView::toWidget(QPointF canvasPoint) const {
    // The offset is added before scaling because the shadow's room shrinks with the canvas.
    // `toCanvas` undoes the two steps in reverse order.
    return (canvasPoint + QPointF(canvasOrigin())) * scale_;
}

QPointF WheelView::toCanvas(QPointF widgetPoint) const {
    return widgetPoint / scale_ - QPointF(canvasOrigin());
}

// Expects `follow` to have updated `lastHovered_` already.
void WheelView::startHighlight() {
    if (lastHovered_) {
        // Adds a newly hovered option at 0 but keeps the level of one that is still fading.
        highlight_.try_emplace(*lastHovered_, 0.0);
    }
    // The fade starts from the current levels, so changing the highlight midway causes no jump.
    highlightFrom_ = highlight_;
    highlightAnimation_.stop();
    highlightAnimation_.start();
}

WheelScene WheelView::scene() const {
    WheelScene scene;
    scene.formats = wheel_.formats();
    scene.actions = wheel_.actions();
    scene.fileCount = static_cast<int>(wheel_.files().size());
    scene.leftOut = wheel_.leftOut();
    // An empty list has no front element; the name then stays empty.
    if (!wheel_.files().empty()) {
        scene.firstName = shownName(wheel_.files().front());
    }
    scene.hovered = wheel_.hovered();
    scene.busy = wheel_.busy();
    scene.failed = wheel_.failed();
    scene.progress = wheel_.progress();
    scene.cancelling = wheel_.cancelling();
    scene.thumb = wheel_.thumb();
    scene.highlight = highlight_;
    scene.appear = appear_;
    scene.spinnerTurn = spinnerTurn_;
    scene.backdrop = backdrop_;
    return scene;
}

QPoint WheelView::canvasOrigin() {
    return {WheelPainter::shadowRoom, WheelPainter::shadowRoom};
}

std::optional<ConvertOption> WheelView::optionAt(QPointF point) const {
    if (wheel_.busy() || wheel_.failed()) {
        return std::nullopt;
    }
    const std::vector<ConvertOption> formats = wheel_.formats();
    const std::vector<ConvertOption> actions = wheel_.actions();
    const WheelLayout layout{static_cast<int>(formats.size()), static_cast<int>(actions.size())};
    const auto hit = layout.hit(point.x() - canvasCentre, point.y() - canvasCentre);
    if (!hit) {
        return std::nullopt;
    }
    // The index counts within its own ring, and the layout was built from the sizes of these same
    // copies.
    return hit->ring == 0 ? formats[hit->index] : actions[hit->index];
}

// Options come first, then the hub's cancel, then closing. A click within the outer limit that
// meets none of these does nothing, while after a failure a click anywhere closes the wheel.
void WheelView::clickAt(QPointF point) {
    if (const auto option = optionAt(point)) {
        wheel_.pick(*option);
        return;
    }
    const WheelLayout layout{static_cast<int>(wheel_.formats().size()),
                             static_cast<int>(wheel_.actions().size())};
    const double distance = std::hypot(point.x() - canvasCentre, point.y() - canvasCentre);
    // During a run the hub is its cancel button.
    if (wheel_.busy() && distance <= WheelLayout::hubRadius) {
        wheel_.cancel();
        return;
    }
    if (distance > layout.outerLimit() || wheel_.failed()) {
        wheel_.close();
    }
}

bool WheelView::keyPressed(const QKeyEvent& event) {
    // Shift is left out of the chord test because Shift+Tab must get through.
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord != Qt::NoModifier) {
        return false;
    }
    const int key = event.key();
    const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (wheel_.failed()) {
        // As a click anywhere on the wheel: the failure has been read.
        if (choose) {
            wheel_.close();
        }
        return choose;
    }
    if (wheel_.busy()) {
        return false;
    }
    const std::vector<ConvertOption> formats = wheel_.formats();
    const std::vector<ConvertOption> actions = wheel_.actions();
    if (choose) {
        for (const auto* ring : {&formats, &actions}) {
            for (const ConvertOption& option : *ring) {
                if (option.id == wheel_.hovered()) {
                    // The loop runs over local copies, so it does not depend on the model's lists
                    // staying the same during the pick.
                    wheel_.pick(option);
                    return true;
                }
            }
        }
        // The key counts as handled even when nothing is highlighted.
        return true;
    }
    std::optional<WheelMove> move;
    switch (key) {
        case Qt::Key_Right:
            move = WheelMove::clockwise;
            break;
        case Qt::Key_Left:
            move = WheelMove::anticlockwise;
            break;
        case Qt::Key_Up:
            move = WheelMove::outward;
            break;
        case Qt::Key_Down:
            move = WheelMove::inward;
            break;
        case Qt::Key_Tab:
            // Shift+Tab can arrive as Tab with Shift or as Backtab, so both are handled.
            move = event.modifiers() & Qt::ShiftModifier ? WheelMove::previous : WheelMove::next;
            break;
        case Qt::Key_Backtab:
            move = WheelMove::previous;
            break;
        default:
            break;
    }
    if (move) {
        wheel_.setHovered(movedHighlight(formats, actions, wheel_.hovered(), *move));
        return true;
    }
    if (const auto found = optionByLetter(formats, actions, wheel_.hovered(), event.text())) {
        wheel_.setHovered(found);
        return true;
    }
    return false;
}

void WheelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The painter applies the later call to points first, so this is the same mapping as
    // `toWidget`: shift, then scale. Swapping the calls would leave the shadow's room unscaled.
    painter.scale(scale_, scale_);
    painter.translate(canvasOrigin());
    WheelPainter::paint(painter, scene());
    // Ended before the signal, so that slots run with no painter active on the widget.
    painter.end();
    emit painted();
}

void WheelView::mouseMoveEvent(QMouseEvent* event) {
    const auto option = optionAt(toCanvas(event->position()));
    // Moving over no option clears the highlight, including one set by the keyboard.
    wheel_.setHovered(option ? std::optional(option->id) : std::nullopt);
}

void WheelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        clickAt(toCanvas(event->position()));
    }
}

void WheelView::leaveEvent(QEvent*) {
    wheel_.setHovered(std::nullopt);
}

}  // namespace kelvo
