#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <optional>

#include "app/Toaster.h"
#include "platform/DesktopWords.h"
#include "tests/support/Renders.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::waitUntil;

TEST(ToastWindow, IsClickThroughOnTopAndNeverFocused) {
    const ToastWindow toast("photo.png is ready");
    const Qt::WindowFlags flags = toast.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(toast.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(toast.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(toast.focusPolicy(), Qt::NoFocus);
}

TEST(ToastWindow, IsAsLargeAsItsTextWithPaddingAndMarginAndNeverWraps) {
    // The expected size is measured with this font, so it has to stay the same as the one the
    // toast draws with.
    QFont font;
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    const QString messages[] = {"photo.png is ready", QString(300, 'w') + " is ready",
                                "first line\nsecond line"};
    for (const QString& message : messages) {
        const ToastWindow toast(message);
        // Flags of 0 let a line feed start a new line but never wrap, so the 300 letters count as
        // one line and the last message as two.
        const QSize text = metrics.size(0, message);
        EXPECT_EQ(toast.size(), QSize(text.width() + 52, text.height() + 40)) << message.size();
    }
}

TEST(ToastWindow, WrapsOnlyWhatWouldBeWiderThanItMayBe) {
    QFont font;
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    // The no-tray sentence on a 1280 x 800 screen at 2x (640 points), and a long file name
    // with no space to break at.
    struct Case {
        QString message;
        int widest;
        bool wraps;
    };
    const Case cases[] = {
        {DesktopWords::noSystemTrayOnWayland, 640, true},
        {QString(120, 'w') + ".png is ready", 640, true},
        {"photo.png is ready", 640, false},
        {DesktopWords::noSystemTrayOnWayland, 4000, false},
    };
    for (const Case& c : cases) {
        const ToastWindow toast(c.message, c.widest);
        const QSize oneLine = metrics.size(0, c.message) + QSize(52, 40);
        if (!c.wraps) {
            EXPECT_EQ(toast.size(), oneLine) << c.message.toStdString();
            continue;
        }
        EXPECT_LE(toast.width(), c.widest) << c.message.toStdString();
        EXPECT_GE(toast.height(), 2 * metrics.height() + 40)
            << "on more lines: " << c.message.toStdString();
        // Every line's text fits in the capsule: the lines hold the whole message.
        EXPECT_GE(toast.width() * (toast.height() - 40) / metrics.height(),
                  metrics.horizontalAdvance(c.message) * 9 / 10)
            << c.message.toStdString();
    }
}

TEST(ToastWindow, DrawsWhiteTextOnADarkCapsuleInsideATransparentMargin) {
    ToastWindow toast("photo.png is ready");
    toast.grab().save(test::renderFile("toast.png"));
    const QImage image = toast.grab().toImage();
    // Inside the capsule, left of the text.
    const QPoint centreLeft(10 + 4, image.height() / 2);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "the margin is transparent";
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 3, image.height() - 3)), 0);
    // Opacity 0.86 of 255 is 219.3; the tolerance allows for rounding.
    EXPECT_NEAR(qAlpha(image.pixel(centreLeft)), 219, 2) << "black at 0.86";
    EXPECT_LT(qRed(image.pixel(centreLeft)), 10);
    bool whiteText = false;
    for (int x = 0; x < image.width(); ++x) {
        // The capsule is black and the margin has no colour, so a bright pixel in the middle row
        // can only come from the text. One is enough, wherever the letters fall.
        whiteText = whiteText || qRed(image.pixel(x, image.height() / 2)) > 200;
    }
    EXPECT_TRUE(whiteText);
}

struct Toasting : ::testing::Test {
    Toaster toaster;
    void SetUp() override {
        // A fixed pointer keeps the toast's place independent of the real mouse; the placement
        // test calculates with this 300.
        toaster.pointer = [] { return QPoint(300, 300); };
    }
};

TEST_F(Toasting, ANewMessageReplacesTheToastAtOnce) {
    toaster.say("first is ready");
    const ToastWindow* first = toaster.current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // The next message may delete the first window, which would leave the plain pointer dangling,
    // while QPointer turns null. Deleted and hidden both count as gone.
    QPointer<const ToastWindow> watched(first);
    toaster.say("second is ready");
    EXPECT_NE(toaster.current(), nullptr);
    EXPECT_TRUE(watched.isNull() || !watched->isVisible()) << "the first toast is gone at once";
    EXPECT_TRUE(toaster.current()->isVisible());
}

// Opacity as a window keeps it, which need not be the exact double that was set.
constexpr double opacityTolerance = 0.01;

TEST_F(Toasting, FadesOutAfterItsTimeAndIsGone) {
    toaster.say("photo.png is ready");
    ASSERT_NE(toaster.current(), nullptr);
    EXPECT_NEAR(toaster.current()->windowOpacity(), 1.0, opacityTolerance) << "no fade-in";
    EXPECT_TRUE(waitUntil([&] { return toaster.current() == nullptr; }, 10));
}

TEST_F(Toasting, AFadingToastLeavesTheNewerOneAlone) {
    toaster.say("old is ready");
    ASSERT_TRUE(waitUntil(
        [&] { return toaster.current() && toaster.current()->windowOpacity() < 1.0; }, 10));
    QPointer<const ToastWindow> old(toaster.current());
    bool oldFaded = false;
    const QObject watching;  // ends the connection with the test
    QObject::connect(old, &ToastWindow::faded, &watching, [&] { oldFaded = true; });
    // The clock starts before the newer toast's own wait does, so it never reads less than
    // that wait has run. The newer toast may change (fade, hide, go) only after its own time;
    // Qt's coarse timers fire at most 5 % early, so a change seen before half of that time is
    // the old fade's doing however slow the machine.
    QElapsedTimer sinceNew;
    sinceNew.start();
    toaster.say("new is ready");
    const QPointer<const ToastWindow> newer(toaster.current());
    ASSERT_FALSE(newer.isNull());
    std::optional<qint64> changedAt;
    const auto look = [&] {
        const bool untouched = !newer.isNull() && toaster.current() == newer &&
                               newer->isVisible() &&
                               newer->windowOpacity() > 1.0 - opacityTolerance;
        if (!untouched && !changedAt) {
            changedAt = sinceNew.elapsed();
        }
    };
    // Until the old toast's fade can no longer act: its window is deleted, or the fade ended.
    EXPECT_TRUE(waitUntil(
        [&] {
            look();
            // A loop of processEvents calls alone never deletes what deleteLater left.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return (old.isNull() || oldFaded) &&
                   sinceNew.elapsed() > qint64{2} * ToastStyle::fadeMilliseconds;
        },
        10));
    look();
    if (changedAt) {
        EXPECT_GE(*changedAt, ToastStyle::visibleMilliseconds / 2)
            << "the newer toast changed before its own time";
    }
}

TEST_F(Toasting, IsPlacedAboveThePointer) {
    toaster.say("photo.png is ready");
    const ToastWindow* toast = toaster.current();
    ASSERT_NE(toast, nullptr);
    // QRect's bottom() is the last row inside, one less than y plus height, hence the 1. For a
    // toast 50 high the top is 232, bottom() is 281 and the edge is 282.
    EXPECT_EQ(toast->geometry().bottom() + 1, 300 - 18);
    EXPECT_EQ(toast->x(), 300 - toast->width() / 2);
}

}  // namespace
}  // namespace kelvo
