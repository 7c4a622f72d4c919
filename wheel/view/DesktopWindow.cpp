/*
 * Asks the X server and the window manager for what the wheel's window needs: blur behind it, a
 * place on every desktop, a cut outline and a fresh event time. All calls share the connection Qt
 * already holds; without one the questions answer false and the requests do nothing. Xlib buffers
 * requests, so the functions that change something end with XFlush to send them without waiting
 * for Qt's next turn.
 */
#include "DesktopWindow.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/FreeWith.h"

// Xlib after Qt: its macros clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace kelvo {

namespace {

// Null before the application object exists and on platforms other than X11, such as Wayland, so
// callers check it first.
Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

constexpr unsigned long everyDesktop = 0xFFFFFFFF;

constexpr const char* blurBehindName = "_KDE_NET_WM_BLUR_BEHIND_REGION";

/// The atoms of the root window's `_NET_SUPPORTED` list.
std::vector<Atom> supportedAtoms(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display),
                                          XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096,
                                          False, XA_ATOM, &type, &format, &count, &remaining, &raw);
    // Xlib allocates the buffer and wants it back through XFree; taking ownership before the check
    // covers the early return too.
    const Owned<unsigned char, XFree> data(raw);
    // A missing property still returns Success, but with type None, so the status alone does not
    // tell.
    if (status != Success || type != XA_ATOM || format != 32 || !data) {
        return {};
    }
    // Format 32 arrives as an array of longs, whatever the size of an atom.
    const auto* atoms = reinterpret_cast<const unsigned long*>(data.get());
    return {atoms, atoms + count};
}

}  // namespace

bool desktopHasCompositor() {
    Display* display = x11Display();
    if (!display) {
        return false;
    }
    // A compositing manager owns a selection named after its screen, _NET_WM_CM_S0 for screen 0;
    // with no owner, nothing is compositing.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom manager = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, manager) != None;
}

bool desktopOffersBlur() {
    Display* display = x11Display();
    if (!display || !desktopHasCompositor()) {
        return false;
    }
    // An atom nobody has named yet is offered by nobody.
    const Atom blur = XInternAtom(display, blurBehindName, True);
    if (blur == None) {
        return false;
    }
    // KWin's effect sets a property of that name on the root window while it is loaded; the
    // EWMH way is to list it in _NET_SUPPORTED.
    int count = 0;
    const Owned<Atom, XFree> properties(
        XListProperties(display, DefaultRootWindow(display), &count));
    // The list is null when the root window has no properties.
    if (properties &&
        std::find(properties.get(), properties.get() + count, blur) != properties.get() + count) {
        return true;
    }
    const std::vector<Atom> supported = supportedAtoms(display);
    return std::find(supported.begin(), supported.end(), blur) != supported.end();
}

// Takes the region in the widget's logical coordinates and replaces whatever was set before. An
// empty region turns the blur off.
void setBlurBehind(QWidget& window, const QRegion& region) {
    Display* display = x11Display();
    if (!display) {
        return;
    }
    const Window id = static_cast<Window>(window.winId());
    const Atom blur = XInternAtom(display, blurBehindName, False);
    if (region.isEmpty()) {
        // An empty value would ask for the whole window.
        XDeleteProperty(display, id, blur);
        XFlush(display);
        return;
    }
    // x, y, width and height of each rectangle, in the window's device pixels.
    const double scale = window.devicePixelRatioF();
    // Xlib reads format 32 data as an array of longs, even where a long has 64 bits, so a vector
    // of 32-bit integers would be misread.
    std::vector<long> rectangles;
    // At a scale of 1.5, a rectangle at 10, 20 of 100 x 40 becomes 15, 30, 150, 60. The count
    // passed below is of numbers, not rectangles: two rectangles give 8.
    for (const QRect& rect : region) {
        rectangles.push_back(std::lround(rect.x() * scale));
        rectangles.push_back(std::lround(rect.y() * scale));
        rectangles.push_back(std::lround(rect.width() * scale));
        rectangles.push_back(std::lround(rect.height() * scale));
    }
    XChangeProperty(display, id, blur, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(rectangles.data()),
                    static_cast<int>(rectangles.size()));
    XFlush(display);
}

// The desktop of a window on screen belongs to the window manager, so this sends a request instead
// of setting the property. EWMH has it sent to the root window with the two substructure masks,
// which is how the window manager gets to see it.
void showOnEveryDesktop(QWidget& window) {
    Display* display = x11Display();
    if (!display) {
        return;
    }
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = static_cast<Window>(window.winId());
    message.xclient.message_type = XInternAtom(display, "_NET_WM_DESKTOP", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(everyDesktop);
    message.xclient.data.l[1] = 1;  // a normal application's request
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
}

// Replaces a property with an empty value, which shows nowhere. The server still reports the
// change as a PropertyNotify event stamped with its current time, to clients listening for
// property changes on this window. The event comes later through the event loop, not before this
// returns.
void freshenEventTime(QWidget& window) {
    Display* display = x11Display();
    if (!display) {
        return;
    }
    const Atom property = XInternAtom(display, "_KELVO_EVENT_TIME", False);
    XChangeProperty(display, static_cast<Window>(window.winId()), property, XA_CARDINAL, 32,
                    PropModeReplace, nullptr, 0);
    XFlush(display);
}

void cutToShape(QWidget& window, const QPainterPath& shape) {
    Display* display = x11Display();
    if (display == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    if (shape.isEmpty()) {
        // A mask of None removes the shape, which gives the window its full rectangle back.
        XShapeCombineMask(display, id, ShapeBounding, 0, 0, None, ShapeSet);
        XFlush(display);
        return;
    }
    const double ratio = window.devicePixelRatioF();
    // The shape extension counts in device pixels while the path is in logical ones. Scaling the
    // path before it becomes a region keeps curves as fine as the screen allows; scaling finished
    // rectangles would enlarge their steps.
    const QPainterPath pixels = QTransform::fromScale(ratio, ratio).map(shape);
    // A region is made of whole pixels: the curves are flattened to lines and the points rounded,
    // so the cut edge is hard, without partly transparent pixels.
    const QRegion region(pixels.toFillPolygon().toPolygon(), Qt::WindingFill);
    std::vector<XRectangle> rectangles;
    rectangles.reserve(static_cast<std::size_t>(region.rectCount()));
    for (const QRect& rect : region) {
        rectangles.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                              static_cast<unsigned short>(rect.width()),
                              static_cast<unsigned short>(rect.height())});
    }
    // YXBanded promises the server rectangles sorted by y, then x, in bands of equal height.
    // QRegion yields them that way, so they must be passed on in the order they came.
    XShapeCombineRectangles(display, id, ShapeBounding, 0, 0, rectangles.data(),
                            static_cast<int>(rectangles.size()), ShapeSet, YXBanded);
    XFlush(display);
}

}  // namespace kelvo
