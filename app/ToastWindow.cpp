#include "ToastWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "wheel/view/DesktopWindow.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib.h>

namespace kelvo {

namespace {

// Without a compositing manager a translucent window shows black corners; the window is then
// cut to the capsule's shape instead.
bool compositorRunning() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return true;
    }
    Display* display = x11->display();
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
    return nullptr;
}

QPainterPath capsulePath(const QRectF& rect) {
    QPainterPath path;
    const double radius = rect.height() / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

ToastWindow::ToastWindow(const QString& message)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                           Qt::X11BypassWindowManagerHint),
      message_(message),
      fade_(this, "windowOpacity") {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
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
    if (!compositorRunning()) {
        cutToShape(*this, capsulePath(capsuleRect()));
    }

    wait_.setSingleShot(true);
    wait_.setInterval(ToastStyle::visibleMilliseconds);
    connect(&wait_, &QTimer::timeout, this, [this] { fade_.start(); });
    fade_.setDuration(ToastStyle::fadeMilliseconds);
    fade_.setStartValue(1.0);
    fade_.setEndValue(0.0);
    connect(&fade_, &QPropertyAnimation::finished, this, [this] {
        hide();
        emit faded();
    });
}

QSize ToastWindow::sizeHint() const {
    const QFontMetrics metrics(font_);
    const QSize text = metrics.size(0, message_);
    return {text.width() + 2 * (ToastStyle::paddingX + ToastStyle::margin),
            text.height() + 2 * (ToastStyle::paddingY + ToastStyle::margin)};
}

void ToastWindow::startTimer() {
    wait_.start();
}

QRectF ToastWindow::capsuleRect() const {
    return QRectF(rect()).adjusted(ToastStyle::margin, ToastStyle::margin, -ToastStyle::margin,
                                   -ToastStyle::margin);
}

void ToastWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(capsulePath(capsuleRect()),
                     QColor::fromRgbF(0, 0, 0, ToastStyle::capsuleOpacity));
    painter.setPen(Qt::white);
    painter.setFont(font_);
    painter.drawText(capsuleRect(), Qt::AlignCenter, message_);
}

void ToastWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Said at once by a screen reader, whatever has the focus.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace kelvo
