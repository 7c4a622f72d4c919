// The wheel and the toast as a screen reader reads them over AT-SPI on a real X display: the
// names and roles of the menu and its items, the focus following the keyboard, activation
// picking an option, and the toast announced as an alert.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <optional>

#include "app/ToastWindow.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelPanel.h"

namespace kelvo {
namespace {

using test::serveEvents;
using test::waitUntil;

constexpr const char* readerPython = "/usr/bin/python3";

/// What the AT-SPI reader answered: its exit status and its JSON.
struct ReaderAnswer {
    int status = -1;
    QJsonDocument json;
    QString errors;
};

/// Runs the AT-SPI reader with these arguments while this program keeps answering it.
ReaderAnswer runReader(const QStringList& arguments) {
    QProcess reader;
    reader.start(
        readerPython,
        QStringList{KELVO_TREE_READER, QGuiApplication::applicationDisplayName()} + arguments);
    // The tree is read from this process's main thread, so it must serve events meanwhile.
    if (!waitUntil([&] { return reader.state() == QProcess::NotRunning; }, 60)) {
        reader.kill();
        reader.waitForFinished();
        return {};
    }
    return {reader.exitStatus() == QProcess::NormalExit ? reader.exitCode() : -1,
            QJsonDocument::fromJson(reader.readAllStandardOutput()),
            QString::fromUtf8(reader.readAllStandardError())};
}

/// The reader's answer; none, with the test marked failed, when it did not find its object.
std::optional<QJsonDocument> readTree(const QStringList& arguments) {
    const ReaderAnswer answer = runReader(arguments);
    if (answer.status != 0) {
        ADD_FAILURE() << answer.json.toJson().toStdString() << answer.errors.toStdString();
        return std::nullopt;
    }
    return answer.json;
}

/// True once this program has joined the accessibility bus, which it does soon after its start.
bool registeredWithTheReader() {
    // Qt makes its bridge to AT-SPI on the first question about accessibility.
    (void)QAccessible::isActive();
    return waitUntil([] { return runReader({"alerts"}).status == 0; }, 60);
}

class Accessible : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = test::DesktopSession::whyNoSession(); !why.empty()) {
            GTEST_SKIP() << "needs an X session: " << why;
        }
        ASSERT_TRUE(std::filesystem::exists("/usr/libexec/at-spi-bus-launcher"))
            << "at-spi2-core is part of the test set-up";
        ASSERT_TRUE(std::filesystem::exists(readerPython));
        ASSERT_TRUE(registeredWithTheReader()) << "the program never joined the AT-SPI bus";
        wheel_ = test::wheelWithFakes(runner_);
        folder_.write("photo.png", "bytes");
        folder_.write("notes.txt", "bytes");  // of another kind: left out
        wheel_->open({folder_ / "photo.png", folder_ / "notes.txt"}, QPoint(640, 400));
        ASSERT_TRUE(waitUntil([&] { return wheel_->panel()->isActiveWindow(); }, 20))
            << "the panel never got the keyboard focus";
    }

    /// The menu's items as the reader sees them, by name.
    std::optional<QJsonObject> menu() {
        const auto tree = readTree({"menu"});
        if (!tree) {
            return std::nullopt;
        }
        return tree->object();
    }

    test::TempFolder folder_;
    test::FakeRunner* runner_ = nullptr;
    std::unique_ptr<ConvertWheel> wheel_;
};

QJsonObject itemNamed(const QJsonObject& menu, const QString& name) {
    for (const auto& each : menu["children"].toArray()) {
        QJsonObject item = each.toObject();
        if (item["name"].toString() == name) {
            return item;
        }
    }
    return {};
}

TEST_F(Accessible, TheWheelIsAMenuOfItsOptionsWithTheHubAsItsDescription) {
    const auto tree = menu();
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["role"].toString(), "popup menu");
    EXPECT_EQ((*tree)["name"].toString(), "Kelvo Convert");
    EXPECT_EQ((*tree)["description"].toString(), "1 of 2 files");

    const QJsonArray children = (*tree)["children"].toArray();
    const std::vector<ConvertOption> options = wheel_->options();
    ASSERT_EQ(children.size(), static_cast<qsizetype>(options.size()) + 1) << "items and the hub";
    // Formats first, then actions, each named by its label; actions say what they do.
    std::vector<ConvertOption> inOrder = wheel_->formats();
    for (const ConvertOption& action : wheel_->actions()) {
        inOrder.push_back(action);
    }
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        const QJsonObject item = children[static_cast<qsizetype>(i)].toObject();
        EXPECT_EQ(item["name"].toString().toStdString(), inOrder[i].label);
        EXPECT_EQ(item["role"].toString(), "menu item");
        EXPECT_EQ(item["description"].toString().isEmpty(), inOrder[i].ring == 0) << inOrder[i].id;
        EXPECT_EQ(item["actions"].toArray().size(), 1) << inOrder[i].id;
    }
    const QJsonObject hub = children.last().toObject();
    EXPECT_EQ(hub["name"].toString(), "1 of 2 files");
    EXPECT_NE(hub["role"].toString(), "menu item");
    EXPECT_EQ(itemNamed(*tree, "Half size")["description"].toString(),
              "Makes a copy at half the width and height");
}

TEST_F(Accessible, TheFocusFollowsTheKeyboardAndActivatingConverts) {
    const auto before = menu();
    ASSERT_TRUE(before);
    for (const auto& each : (*before)["children"].toArray()) {
        const QJsonObject item = each.toObject();
        EXPECT_FALSE(item["focused"].toBool()) << item["name"].toString().toStdString();
    }
    test::xdotool({"key", "Right", "Right"});
    ASSERT_TRUE(waitUntil([&] { return wheel_->hovered() == wheel_->formats()[1].id; }, 20));
    const auto after = menu();
    ASSERT_TRUE(after);
    std::vector<std::string> focused;
    for (const auto& each : (*after)["children"].toArray()) {
        const QJsonObject item = each.toObject();
        if (item["focused"].toBool()) {
            focused.push_back(item["name"].toString().toStdString());
        }
    }
    EXPECT_EQ(focused, std::vector{wheel_->formats()[1].label});

    ASSERT_TRUE(readTree({"activate", "Rotate 90°"}));
    ASSERT_TRUE(waitUntil([&] { return !runner_->pending.empty(); }, 20))
        << "activating the item picked nothing";
    EXPECT_EQ(runner_->pending.front().optionId, "rotate");
    // While it runs the items are unavailable and the hub says what runs.
    const auto running = menu();
    ASSERT_TRUE(running);
    EXPECT_FALSE(itemNamed(*running, "PDF")["enabled"].toBool());
    EXPECT_EQ((*running)["description"].toString(), QString("Rotate 90°") + QChar(0x2026));
    wheel_->close();
}

TEST_F(Accessible, AToastIsAnAlertNamedByItsMessage) {
    wheel_->close();
    ToastWindow toast("photo.jpg is ready");
    toast.show();
    serveEvents(200);
    const auto alerts = readTree({"alerts"});
    ASSERT_TRUE(alerts);
    EXPECT_EQ(alerts->array(), QJsonArray{"photo.jpg is ready"});
}

}  // namespace
}  // namespace kelvo
