// The hot key through the desktop portal, against a stand-in portal (fake_portal.py) on a bus of
// the test's own: the shortcut is bound with our id, description and suggested trigger, its
// activation reaches us, and activations of another session or shortcut do not.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

#include "platform/hotkey/PortalShortcut.h"
#include "tests/app/SessionBus.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::waitUntil;

constexpr const char* python = "/usr/bin/python3";

class PortalShortcutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        // Services of an empty folder: the bus starts none (not the desktop's real portal).
        bus_.emplace(QProcessEnvironment::systemEnvironment(), services_.path());
        ASSERT_FALSE(bus_->address().isEmpty()) << "the test's bus started";
        connection_.emplace(QDBusConnection::connectToBus(bus_->address(), "portal-test"));
        ASSERT_TRUE(connection_->isConnected());
    }

    void TearDown() override {
        if (portal_.state() == QProcess::Running) {
            portal_.closeWriteChannel();
            if (!portal_.waitForFinished(test::scaledMilliseconds(5000))) {
                portal_.kill();
                portal_.waitForFinished();
            }
        }
        connection_.reset();
        QDBusConnection::disconnectFromBus("portal-test");
    }

    /// Starts the stand-in portal on the test's bus.
    void startPortal() {
        portal_.start(python, {KELVO_FAKE_PORTAL, bus_->address()});
        ASSERT_TRUE(waitUntil(
            [&] { return said_.append(portal_.readAllStandardOutput()), said_.contains("ready"); },
            30))
            << "the stand-in portal started: " << portal_.readAllStandardError().toStdString();
    }

    /// Everything the portal printed so far.
    const QByteArray& said() {
        said_ += portal_.readAllStandardOutput();
        return said_;
    }

    test::TempFolder services_;
    std::optional<test::SessionBus> bus_;
    std::optional<QDBusConnection> connection_;
    QProcess portal_;
    QByteArray said_;
};

TEST_F(PortalShortcutTest, BindsTheShortcutAndHearsOnlyItsOwnActivations) {
    startPortal();
    PortalShortcut shortcut(*connection_);
    std::optional<bool> held;
    int activations = 0;
    QObject::connect(&shortcut, &PortalShortcut::bound, [&](bool ok) { held = ok; });
    QObject::connect(&shortcut, &PortalShortcut::activated, [&] { ++activations; });
    shortcut.bind("convert", "Convert the selected files", "CTRL+ALT+c");
    ASSERT_TRUE(waitUntil([&] { return held.has_value(); }, 30)) << said().toStdString();
    EXPECT_TRUE(*held);
    EXPECT_TRUE(said().contains("BindShortcuts /org/freedesktop/portal/desktop/session/"))
        << said().toStdString();
    EXPECT_TRUE(said().contains(" convert CTRL+ALT+c | Convert the selected files\n"))
        << said().toStdString();

    // Another session's press and another shortcut's are not ours; ours is, once.
    portal_.write("activate-other convert\nactivate paste\nactivate convert\n");
    ASSERT_TRUE(waitUntil([&] { return said().count("Activated") == 3; }, 30));
    EXPECT_TRUE(waitUntil([&] { return activations == 1; }, 10));
    test::serveEvents(200);
    EXPECT_EQ(activations, 1);
}

TEST_F(PortalShortcutTest, WithoutAPortalTheBindingFailsAtOnce) {
    PortalShortcut shortcut(*connection_);
    std::optional<bool> held;
    QObject::connect(&shortcut, &PortalShortcut::bound, [&](bool ok) { held = ok; });
    shortcut.bind("convert", "Convert the selected files", "CTRL+ALT+c");
    ASSERT_TRUE(waitUntil([&] { return held.has_value(); }, 30));
    EXPECT_FALSE(*held);
}

}  // namespace
}  // namespace kelvo
