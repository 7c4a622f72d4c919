#include "PointerCatch.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "PointerPosition.h"
#include "SessionType.h"
#include "SwayCommand.h"
#include "platform/x11/XConnection.h"

// After Qt's headers, which Xlib's macros (None, Bool, Status) would break.
#include <X11/Xutil.h>

namespace kelvo {

namespace {

/// A colour map for a visual, freed with its owner.
class ColourMap {
  public:
    ColourMap(Display* display, Visual* visual)
        : display_(display),
          map_(XCreateColormap(display, DefaultRootWindow(display), visual, AllocNone)) {}
    ~ColourMap() { XFreeColormap(display_, map_); }
    ColourMap(const ColourMap&) = delete;
    ColourMap& operator=(const ColourMap&) = delete;
    Colormap id() const { return map_; }

  private:
    Display* display_;
    Colormap map_;
};

/// A mapped, fully transparent, override-redirect window over the whole screen that hears
/// pointer motion; destroyed with its owner.
class Cover {
  public:
    Cover(Display* display, const XVisualInfo& visual, const ColourMap& colours)
        : display_(display) {
        XSetWindowAttributes attributes{};
        // Never managed, so it takes no focus and no frame; pixel 0 of a 32-bit visual is
        // transparent under the compositor that every Wayland session has.
        attributes.override_redirect = True;
        attributes.background_pixel = 0;
        attributes.border_pixel = 0;
        attributes.colormap = colours.id();
        attributes.event_mask = PointerMotionMask;
        const int screen = DefaultScreen(display);
        window_ = XCreateWindow(
            display, DefaultRootWindow(display), 0, 0,
            static_cast<unsigned int>(DisplayWidth(display, screen)),
            static_cast<unsigned int>(DisplayHeight(display, screen)), 0, visual.depth, InputOutput,
            visual.visual,
            CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWColormap | CWEventMask,
            &attributes);
        XMapWindow(display, window_);
        XFlush(display);
    }
    ~Cover() {
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    Window id() const { return window_; }

  private:
    Display* display_;
    Window window_ = None;
};

}  // namespace

std::optional<QPoint> catchPointer(std::chrono::milliseconds limit) {
    const auto deadline = x11::Clock::now() + limit;
    const x11::Connection connection = x11::openConnection();
    if (!connection) {
        return std::nullopt;
    }
    Display* display = connection.get();
    XVisualInfo visual{};
    if (XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &visual) == 0) {
        return std::nullopt;
    }
    const ColourMap colours(display, visual.visual);
    const Cover cover(display, visual, colours);
    // Once the window is on screen the compositor can hand it the pointer. The crossing event
    // that the X server makes when the window appears under its own stale pointer says
    // nothing; only a motion comes from the compositor. Its coordinates are the ones to keep:
    // once the window is gone XWayland's pointer may move again.
    XSync(display, False);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - x11::Clock::now());
    if (left.count() > 0) {
        runSwayCommand("seat - cursor move 0 0", static_cast<int>(left.count()));
    }
    const auto motion = x11::waitForEvent(display, deadline, [&](const XEvent& event) {
        return event.type == MotionNotify && event.xmotion.window == cover.id();
    });
    if (!motion) {
        return std::nullopt;
    }
    return QPoint(motion->xmotion.x_root, motion->xmotion.y_root);
}

QPoint fromDevicePixels(QPoint native, const std::vector<ScreenPixels>& screens) {
    if (screens.empty()) {
        return native;
    }
    const auto nativeFrame = [](const ScreenPixels& screen) {
        return QRect(screen.geometry.topLeft(), screen.geometry.size() * screen.devicePixelRatio);
    };
    const auto under = std::find_if(screens.begin(), screens.end(), [&](const ScreenPixels& s) {
        return nativeFrame(s).contains(native);
    });
    const ScreenPixels& screen = under != screens.end() ? *under : screens.front();
    const QPoint origin = screen.geometry.topLeft();
    const QPointF scaled = QPointF(native - origin) / screen.devicePixelRatio;
    return origin + QPoint(static_cast<int>(std::floor(scaled.x())),
                           static_cast<int>(std::floor(scaled.y())));
}

QPoint fromDevicePixels(QPoint native) {
    std::vector<ScreenPixels> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back({screen->geometry(), screen->devicePixelRatio()});
    }
    return fromDevicePixels(native, screens);
}

std::optional<QPoint> currentPointer() {
    const bool wayland = SessionType::current().wayland;
    const std::optional<bool> overXWindow = pointerOverXWindow();
    if (pointerPositionKnown(overXWindow, wayland)) {
        return QCursor::pos();
    }
    // Over a Wayland window XWayland's position is stale until a window of its own takes the
    // pointer for a moment.
    if (overXWindow && wayland) {
        if (const auto caught = catchPointer(pointerCatchLimit)) {
            return fromDevicePixels(*caught);
        }
    }
    return std::nullopt;
}

}  // namespace kelvo
