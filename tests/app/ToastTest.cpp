#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPointer>

#include "app/Toaster.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::waitUntil;

// Renders go to KELVO_RENDER_DIR when it is set, to be looked at.
void saveRender(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("KELVO_RENDER_DIR");
    if (!folder.isEmpty()) {
        widget.grab().save(QString::fromUtf8(folder) + '/' + name);
    }
}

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
    QFont font;
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    const QString messages[] = {"photo.png is ready", QString(300, 'w') + " is ready",
                                "first line\nsecond line"};
    for (const QString& message : messages) {
        const ToastWindow toast(message);
        const QSize text = metrics.size(0, message);
        EXPECT_EQ(toast.size(), QSize(text.width() + 52, text.height() + 40)) << message.size();
    }
}

TEST(ToastWindow, DrawsWhiteTextOnADarkCapsuleInsideATransparentMargin) {
    ToastWindow toast("photo.png is ready");
    saveRender(toast, "toast.png");
    const QImage image = toast.grab().toImage();
    // Inside the capsule, left of the text.
    const QPoint centreLeft(10 + 4, image.height() / 2);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "the margin is transparent";
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 3, image.height() - 3)), 0);
    EXPECT_NEAR(qAlpha(image.pixel(centreLeft)), 219, 2) << "black at 0.86";
    EXPECT_LT(qRed(image.pixel(centreLeft)), 10);
    bool whiteText = false;
    for (int x = 0; x < image.width(); ++x) {
        whiteText = whiteText || qRed(image.pixel(x, image.height() / 2)) > 200;
    }
    EXPECT_TRUE(whiteText);
}

struct Toasting : ::testing::Test {
    Toaster toaster;
    void SetUp() override {
        toaster.pointer = [] { return QPoint(300, 300); };
    }
};

TEST_F(Toasting, ANewMessageReplacesTheToastAtOnce) {
    toaster.say("first is ready");
    const ToastWindow* first = toaster.current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    QPointer<const ToastWindow> watched(first);
    toaster.say("second is ready");
    EXPECT_NE(toaster.current(), nullptr);
    EXPECT_TRUE(watched.isNull() || !watched->isVisible()) << "the first toast is gone at once";
    EXPECT_TRUE(toaster.current()->isVisible());
}

TEST_F(Toasting, FadesOutAfterItsTimeAndIsGone) {
    toaster.say("photo.png is ready");
    ASSERT_NE(toaster.current(), nullptr);
    EXPECT_DOUBLE_EQ(toaster.current()->windowOpacity(), 1.0) << "no fade-in";
    EXPECT_TRUE(waitUntil([&] { return toaster.current() == nullptr; }, 6));
}

TEST_F(Toasting, AFadingToastLeavesTheNewerOneAlone) {
    toaster.say("old is ready");
    ASSERT_TRUE(waitUntil(
        [&] { return toaster.current() && toaster.current()->windowOpacity() < 1.0; }, 6));
    toaster.say("new is ready");
    const ToastWindow* newer = toaster.current();
    // Long enough for the old fade to have ended, well short of the new toast's own time.
    waitUntil([] { return false; }, 0.6);
    EXPECT_EQ(toaster.current(), newer);
    EXPECT_TRUE(newer->isVisible());
    EXPECT_DOUBLE_EQ(newer->windowOpacity(), 1.0);
}

TEST_F(Toasting, IsPlacedAboveThePointer) {
    toaster.say("photo.png is ready");
    const ToastWindow* toast = toaster.current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->geometry().bottom() + 1, 300 - 18);
    EXPECT_EQ(toast->x(), 300 - toast->width() / 2);
}

}  // namespace
}  // namespace kelvo
