// The wheel's backdrop on a real X display over a busy window of file names and icons: without
// a compositor, under xcompmgr, and under a compositor that announces blur behind windows. The
// screenshots are kept in the test's build folder (renders/backdrop-*.png).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/core/FreeWith.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowShape.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/DesktopWindow.h"
#include "wheel/view/WheelPanel.h"
#include "wheel/view/WheelView.h"

// Xlib after Qt: its macros clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kelvo {
namespace {

using test::DesktopSession;
using test::waitUntil;

constexpr const char* blurName = "_KDE_NET_WM_BLUR_BEHIND_REGION";

Display* display() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

/// A full-screen window like a file manager's full folder: black names under coloured icons on
/// white.
class BusyFolder : public QWidget {
  public:
    BusyFolder() : QWidget(nullptr, Qt::FramelessWindowHint) { setGeometry(0, 0, 1280, 800); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        const QColor icons[] = {QColor(66, 133, 244), QColor(234, 67, 53), QColor(251, 188, 5),
                                QColor(52, 168, 83)};
        int file = 0;
        for (int y = 10; y < height(); y += 90) {
            for (int x = 10; x < width(); x += 100, ++file) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(icons[file % 4]);
                painter.drawRoundedRect(QRect(x + 22, y, 48, 48), 6, 6);
                painter.setPen(Qt::black);
                painter.drawText(QRect(x, y + 52, 92, 34), Qt::AlignHCenter | Qt::TextWordWrap,
                                 QString("holiday photo %1.jpg").arg(file));
            }
        }
    }
};

/// xcompmgr running on the test's display, stopped with the object.
class Compositor {
  public:
    explicit Compositor(DesktopSession& session) : session_(session) {
        process_ = session_.start({"xcompmgr"});
        for (int waited = 0; waited < 10000 && !desktopHasCompositor(); waited += 50) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Compositor() {
        session_.stop(process_);
        for (int waited = 0; waited < 10000 && desktopHasCompositor(); waited += 50) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

  private:
    DesktopSession& session_;
    pid_t process_ = -1;
};

/// The blur announcement of KWin's effect on the root window, taken back with the object.
class BlurAnnounced {
  public:
    BlurAnnounced() {
        const long none = 0;
        XChangeProperty(display(), DefaultRootWindow(display()),
                        XInternAtom(display(), blurName, False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&none), 1);
        XSync(display(), False);
    }
    ~BlurAnnounced() {
        XDeleteProperty(display(), DefaultRootWindow(display()),
                        XInternAtom(display(), blurName, False));
        XSync(display(), False);
    }
    BlurAnnounced(const BlurAnnounced&) = delete;
    BlurAnnounced& operator=(const BlurAnnounced&) = delete;
};

/// The rectangles of a window's blur request, as x, y, width, height; empty without one.
std::vector<QRect> blurRequest(WId window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    XGetWindowProperty(display(), static_cast<Window>(window),
                       XInternAtom(display(), blurName, False), 0, 65536, False, XA_CARDINAL, &type,
                       &format, &count, &remaining, &raw);
    const Owned<unsigned char, XFree> data(raw);
    std::vector<QRect> rectangles;
    if (!data || format != 32) {
        return rectangles;
    }
    const auto* values = reinterpret_cast<const long*>(data.get());
    for (unsigned long i = 0; i + 3 < count; i += 4) {
        rectangles.emplace_back(values[i], values[i + 1], values[i + 2], values[i + 3]);
    }
    return rectangles;
}

struct BackdropCase {
    const char* name;
    bool compositor;
    bool blurAnnounced;
    bool masked;
    bool blurRequested;
    /// Grey level the backdrop shows over white, and how far it may stray.
    int overWhite;
    int tolerance;
};

class WheelOverAFolder : public ::testing::TestWithParam<BackdropCase> {
  protected:
    void SetUp() override {
        session_ = DesktopSession::current();
        if (const std::string why = DesktopSession::whyNoSession(); !why.empty()) {
            GTEST_SKIP() << "needs an X session: " << why;
        }
        if (GetParam().compositor && !test::haveProgram("xcompmgr")) {
            GTEST_SKIP() << "xcompmgr is not installed";
        }
        wheel_ = test::wheelWithFakes(runner_);
        folder_.write("photo.png", "bytes");
    }

    DesktopSession* session_ = nullptr;
    test::TempFolder folder_;
    test::FakeRunner* runner_ = nullptr;
    std::unique_ptr<ConvertWheel> wheel_;
};

QPoint onCircle(QPoint centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPoint(static_cast<int>(std::lround(std::cos(radians) * radius)),
                           static_cast<int>(std::lround(std::sin(radians) * radius)));
}

QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

/// True when the busy folder is on screen: its white ground and its first icon's blue.
bool showsTheFolder(const QImage& screen) {
    return screen.pixelColor(5, 5) == QColor(Qt::white) &&
           screen.pixelColor(40, 30) == QColor(66, 133, 244);
}

/// The darkest and lightest grey off the wedges and labels: the channel between the rings and
/// the rim beyond them, all round, over names, icons and white alike.
std::pair<int, int> backdropGreys(const QImage& screen, QPoint centre) {
    int darkest = 255;
    int lightest = 0;
    for (const double radius : {143.5, 235.0}) {
        for (double degrees = 0; degrees < 360; degrees += 2) {
            const int level = qGray(screen.pixel(onCircle(centre, radius, degrees)));
            darkest = std::min(darkest, level);
            lightest = std::max(lightest, level);
        }
    }
    return {darkest, lightest};
}

/// Most that the backdrop's greys may differ when nothing behind shows through.
constexpr int evenSpread = 24;

TEST_P(WheelOverAFolder, NothingBehindShowsThroughTheBackdrop) {
    const BackdropCase& c = GetParam();
    BusyFolder behind;
    behind.show();
    ASSERT_TRUE(waitUntil([] { return showsTheFolder(screenNow()); }, 20))
        << "the busy folder never reached the screen";
    std::optional<Compositor> compositor;
    std::optional<BlurAnnounced> blur;
    if (c.compositor) {
        compositor.emplace(*session_);
        ASSERT_TRUE(desktopHasCompositor()) << "xcompmgr did not take the screen";
    }
    if (c.blurAnnounced) {
        blur.emplace();
    }
    EXPECT_EQ(desktopOffersBlur(), c.compositor && c.blurAnnounced);

    wheel_->open({folder_ / "photo.png"}, QPoint(640, 400));
    WheelPanel& panel = *wheel_->panel();
    // The window maps, the appear spring settles and the compositor paints: until the screen
    // shows the backdrop as it should, or the limit passes and the last picture is judged.
    QImage screen;
    QPoint centre;
    const auto settled = [&] {
        screen = screenNow();
        centre = panel.mapToGlobal(panel.rect().center());
        const auto [darkest, lightest] = backdropGreys(screen, centre);
        return std::abs(lightest - c.overWhite) <= c.tolerance &&
               (c.blurRequested || lightest - darkest <= evenSpread);
    };
    waitUntil(settled, 20);
    screen.save(test::renderFile(QString("backdrop-") + c.name + ".png"));
    // Cut round, the window's shape is many rows; whole, one rectangle.
    EXPECT_EQ(test::boundingShape(panel.winId()).size() > 1, c.masked);

    const std::vector<QRect> request = blurRequest(panel.winId());
    EXPECT_EQ(!request.empty(), c.blurRequested);
    if (c.blurRequested) {
        // The request covers the backdrop's disc (478 wide), not the shadow's room around it.
        QRegion asked;
        for (const QRect& rect : request) {
            asked += rect;
        }
        const QPoint middle = panel.rect().center();
        EXPECT_EQ(asked.boundingRect().size(), QSize(478, 478));
        EXPECT_EQ(asked.boundingRect().center(), middle);
        EXPECT_FALSE(asked.contains(QPoint(middle.x() - 230, middle.y() - 230)));
    }

    const auto [darkest, lightest] = backdropGreys(screen, centre);
    EXPECT_NEAR(lightest, c.overWhite, c.tolerance);
    if (c.blurRequested) {
        return;  // xcompmgr does not blur: what shows through is for the real effect to soften
    }
    EXPECT_LE(lightest - darkest, evenSpread) << "content behind the wheel shows through";
    wheel_->close();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WheelOverAFolder,
                         ::testing::Values(
                             // Opaque dark grey, cut round.
                             BackdropCase{"plain-x", false, false, true, false, 26, 3},
                             // An announcement without a compositor to honour it changes nothing.
                             BackdropCase{"announced-without-compositor", false, true, true, false,
                                          26, 3},
                             // Black at 0.92 over white is grey 20.
                             BackdropCase{"compositor", true, false, false, false, 20, 6},
                             // Black at 0.55 over the blur; unblurred white under it is grey 115.
                             BackdropCase{"compositor-with-blur", true, true, false, true, 115, 8}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace kelvo
