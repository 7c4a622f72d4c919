/*
 * Shows one message as a dark capsule in a window that takes no input, then fades it out. The
 * constructor sets the font before anything is measured, because the size, the wrapping and the
 * capsule's radius depend on it. wrapWidth decides between one line and wrapped text for both
 * sizeHint and paintEvent, so the text is painted as it was measured. After startTimer, wait_
 * starts fade_, whose end hides the window and emits faded.
 */
#include "ToastWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "wheel/view/DesktopWindow.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib.h>

namespace kelvo {

namespace {

// Without a compositing manager a translucent window shows black corners; the window is then
// cut to the capsule's shape instead.
bool compositorRunning() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off X11, as on Wayland, there is no X display to ask, and compositing is taken for granted.
    if (x11 == nullptr || x11->display() == nullptr) {
        return true;
    }
    Display* display = x11->display();
    // For screen 0 the name is "_NET_WM_CM_S0"; a running compositing manager owns that selection,
    // and an owner of 0 means there is none.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != 0;
}

// Assistive technology sees a toast as an alert, named by its message.
QAccessibleInterface* toastFactory(const QString&, QObject* object) {
    if (auto* toast = qobject_cast<ToastWindow*>(object)) {
        // Qt's registry takes the interface and deletes it with the toast.
        return new QAccessibleWidget(toast, QAccessible::AlertMessage);
    }
    // Null lets Qt go on to its other factories for objects that are not toasts.
    return nullptr;
}

/// How text of a toast breaks: at spaces, and inside a word only where it is wider than the
/// toast (a long file name).
QTextOption wrapping(std::optional<int> width) {
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

/// The size of `text` laid out in lines at most `width` wide.
QSize wrappedSize(const QFont& font, const QString& text, int width) {
    const QFontMetrics metrics(font);
    QString laidOut = text;
    // QTextLayout breaks at a line separator but not at a line feed, so the message's own breaks
    // are turned into ones it honours.
    laidOut.replace('\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    layout.setTextOption(wrapping(width));
    double height = 0;
    double widestLine = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widestLine = std::max(widestLine, line.naturalTextWidth());
        height += metrics.height();
    }
    layout.endLayout();
    // Rounded up, because a rectangle narrower than the widest line would wrap that line again
    // when painted.
    return {static_cast<int>(std::ceil(widestLine)), static_cast<int>(std::ceil(height))};
}

}  // namespace

ToastWindow::ToastWindow(const QString& message, int widest)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                           Qt::X11BypassWindowManagerHint),
      message_(message),
      widest_(widest),
      fade_(this, "windowOpacity") {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A static initialiser runs once, so the factory is installed a single time however many
    // toasts follow.
    static const bool accessible = [] {
        QAccessible::installFactory(&toastFactory);
        return true;
    }();
    (void)accessible;
    setAccessibleName(message);
    font_ = font();
    font_.setPixelSize(ToastStyle::fontPixels);
    font_.setWeight(QFont::Medium);
    resize(sizeHint());
    // Comes after resize, since the capsule's path is taken from the window's rectangle.
    if (!compositorRunning()) {
        cutToShape(*this, capsulePath());
    }

    wait_.setSingleShot(true);
    wait_.setInterval(ToastStyle::visibleMilliseconds);
    connect(&wait_, &QTimer::timeout, this, [this] { fade_.start(); });
    fade_.setDuration(ToastStyle::fadeMilliseconds);
    fade_.setStartValue(1.0);
    fade_.setEndValue(0.0);
    connect(&fade_, &QPropertyAnimation::finished, this, [this] {
        hide();
        // The emit stays last: Toaster drops its toast in answer to faded, so nothing here may use
        // the window afterwards.
        emit faded();
    });
}

std::optional<int> ToastWindow::wrapWidth() const {
    // Both sides together take 2 * (16 + 10) = 52 pixels. With widest_ at 340, a text 300 wide
    // would need 352, so it wraps at 288; the floor of 1 keeps the width positive on a tiny area.
    const int around = 2 * (ToastStyle::paddingX + ToastStyle::margin);
    if (QFontMetrics(font_).size(0, message_).width() + around <= widest_) {
        return std::nullopt;
    }
    return std::max(1, widest_ - around);
}

QSize ToastWindow::sizeHint() const {
    const QFontMetrics metrics(font_);
    const std::optional<int> width = wrapWidth();
    const QSize text = width ? wrappedSize(font_, message_, *width) : metrics.size(0, message_);
    return {text.width() + 2 * (ToastStyle::paddingX + ToastStyle::margin),
            text.height() + 2 * (ToastStyle::paddingY + ToastStyle::margin)};
}

QPainterPath ToastWindow::capsulePath() const {
    const QRectF rect = capsuleRect();
    // With a font 16 high, one line makes a capsule 36 high with a radius of 18, so its ends are
    // fully round; three lines make it 68 high and the radius stays 18.
    const double oneLine = QFontMetrics(font_).height() + 2.0 * ToastStyle::paddingY;
    const double radius = std::min(rect.height(), oneLine) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void ToastWindow::startTimer() {
    // Called again while waiting, this begins the full wait anew; it does not stop a fade already
    // running.
    wait_.start();
}

QRectF ToastWindow::capsuleRect() const {
    return QRectF(rect()).adjusted(ToastStyle::margin, ToastStyle::margin, -ToastStyle::margin,
                                   -ToastStyle::margin);
}

void ToastWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode overwrites the old pixels; blending a transparent colour over them would change
    // nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(capsulePath(), QColor::fromRgbF(0, 0, 0, ToastStyle::capsuleOpacity));
    painter.setPen(Qt::white);
    painter.setFont(font_);
    const std::optional<int> width = wrapWidth();
    if (width) {
        const QRectF text = capsuleRect().adjusted(ToastStyle::paddingX, ToastStyle::paddingY,
                                                   -ToastStyle::paddingX, -ToastStyle::paddingY);
        painter.drawText(text, message_, wrapping(width));
    } else {
        painter.drawText(capsuleRect(), Qt::AlignCenter, message_);
    }
}

void ToastWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Said at once by a screen reader, whatever has the focus.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace kelvo
