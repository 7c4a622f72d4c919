#include "DesktopWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <string>

// Xlib after Qt: its macros clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kelvo {

namespace {

Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

constexpr unsigned long everyDesktop = 0xFFFFFFFF;

}  // namespace

bool desktopHasCompositor() {
    Display* display = x11Display();
    if (!display) {
        return false;
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom manager = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, manager) != None;
}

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

}  // namespace kelvo
