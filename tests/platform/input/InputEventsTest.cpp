/*
 * Feeds faked X input to a watcher on an Xvfb server and compares what it reports, then drives the
 * double-tap trigger from the same watcher. The fixture starts the server first, connects the
 * watcher's signals to two lists and a counter, and each test then fakes keys or clicks and reads
 * those records. A marker key ends each batch, so that the records are compared only after the
 * events were handled. The last test uses no server and checks that neither watcher nor trigger
 * starts when the display cannot be reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputEvents.h"
#include "platform/input/ModifierKeys.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"
#include "triggers/KeyWatcher.h"

#include <X11/keysym.h>

namespace kelvo {
namespace {

using test::waitUntil;
using test::XSession;

// A watcher of its own on the current DISPLAY (the shared one may have met no display).
class OwnInput : public InputEvents {};

using Change = ModifierChange;

class OnXvfb : public ::testing::Test {
  protected:
    // The session has to stand before OwnInput is built, because the watcher listens on the
    // DISPLAY that is current at that moment.
    void SetUp() override {
        if (const auto missing = XSession::missingTool({"Xvfb", "xdotool"})) {
            GTEST_SKIP() << *missing << " is not installed; the X input tests need it";
        }
        session = std::make_unique<XSession>();
        ASSERT_TRUE(session->ready()) << session->problem();
        input = std::make_unique<OwnInput>();
        ASSERT_TRUE(input->granted()) << "Xvfb offers XInput 2, so the watcher must listen";
        QObject::connect(input.get(), &InputEvents::modifierChanged,
                         [this](unsigned long keysym, bool held) {
                             changes.push_back({keysym, held});
                         });
        // The argument is ignored: send() only needs to see the count grow.
        QObject::connect(input.get(), &InputEvents::keyPressed, [this](int) { ++keyPresses; });
        QObject::connect(input.get(), &InputEvents::buttonPressed,
                         [this](QPoint at) { presses.push_back(at); });
    }

    // Presses ("+name") and releases ("-name") keys through XTest, exactly as listed, then a
    // marker key, and waits until the marker arrives, so that every event has been handled.
    void send(const std::vector<std::string>& keys) {
        // Read before the keys are faked. Read afterwards it could already include the marker, and
        // the wait would run out.
        const int before = keyPresses;
        std::vector<std::string> all = keys;
        all.insert(all.end(), {"+F12", "-F12"});
        ASSERT_TRUE(test::fakeKeys(all));
        ASSERT_TRUE(waitUntil([&] { return keyPresses > before; }, 20));
    }

    // Declared before the watcher and so destroyed after it: the X server outlives its client.
    std::unique_ptr<XSession> session;
    std::unique_ptr<OwnInput> input;
    std::vector<Change> changes;
    std::vector<QPoint> presses;
    int keyPresses = 0;
};

TEST_F(OnXvfb, ModifiersArriveWithTheKeysymTheTriggersKnowThemBy) {
    struct Case {
        const char* keysym;
        unsigned long knownAs;
    };
    // Seven rows expect the keysym unchanged. ISO_Level3_Shift, which the right Alt key sends on
    // layouts with AltGr, must arrive as XK_Alt_R, so that a trigger set to right Alt hears it
    // too.
    const Case cases[] = {{"Control_L", XK_Control_L}, {"Control_R", XK_Control_R},
                          {"Alt_R", XK_Alt_R},         {"ISO_Level3_Shift", XK_Alt_R},
                          {"Shift_L", XK_Shift_L},     {"Shift_R", XK_Shift_R},
                          {"Alt_L", XK_Alt_L},         {"Super_L", XK_Super_L}};
    for (const auto& c : cases) {
        // The list lives as long as the test, so without this the second case would compare four
        // changes with two.
        changes.clear();
        send({std::string("+") + c.keysym, std::string("-") + c.keysym});
        const std::vector<Change> expected = {{c.knownAs, true}, {c.knownAs, false}};
        EXPECT_EQ(changes, expected) << c.keysym;
    }
}

TEST_F(OnXvfb, EachChangeReportsOnlyItsOwnKey) {
    // Control goes down and up while Shift is held. Reporting the whole modifier state each time
    // would repeat Shift in the middle two changes.
    send({"+Shift_L", "+Control_L", "-Control_L", "-Shift_L"});
    const std::vector<Change> expected = {
        {XK_Shift_L, true}, {XK_Control_L, true}, {XK_Control_L, false}, {XK_Shift_L, false}};
    EXPECT_EQ(changes, expected);
}

TEST_F(OnXvfb, ButtonsReportTheirPositionButTheScrollWheelDoesNot) {
    // X reports the wheel as buttons, 4 being one step up, so of the clicks 1, 4 and 3 only two
    // may be recorded.
    ASSERT_TRUE(
        session->xdotool({"mousemove", "200", "150", "click", "1", "click", "4", "click", "3"}));
    // An empty list still sends the marker, which arrives after the clicks.
    send({});
    ASSERT_EQ(presses.size(), 2U);
    EXPECT_EQ(presses[0], QPoint(200, 150));
}

TEST_F(OnXvfb, DoubleTapOfLeftCtrlTriggersAndAKeyBetweenCancels) {
    KeyWatcher watcher(*input);
    int triggers = 0;
    watcher.onDoubleTap = [&] { ++triggers; };
    watcher.detector = DoubleTapDetector(TapKey::leftCtrl);
    ASSERT_TRUE(watcher.start());

    const std::vector<std::string> tap = {"+Control_L", "-Control_L"};
    // Joins the parts into one send(), so that no marker falls between the taps of a group.
    // Between two groups the F12 press does fall, and cancels a tap left over from the one before.
    auto taps = [&](const std::vector<std::vector<std::string>>& parts) {
        std::vector<std::string> keys;
        for (const auto& part : parts) {
            keys.insert(keys.end(), part.begin(), part.end());
        }
        send(keys);
    };
    taps({tap, tap});
    EXPECT_EQ(triggers, 1);

    taps({tap, {"+a", "-a"}, tap});
    EXPECT_EQ(triggers, 1) << "a key press between the taps cancels the pair";

    taps({{"+Control_L", "+c", "-c", "-Control_L"}, tap});
    EXPECT_EQ(triggers, 1) << "Ctrl+C is no tap";

    taps({tap, {"+Shift_L", "-Shift_L"}, tap});
    EXPECT_EQ(triggers, 1) << "another modifier between the taps cancels the pair";

    // The count goes from 1 to 3: taps one and two fire, three and four fire, but two and three do
    // not, as a tap that completed a pair is not used again.
    taps({tap, tap, tap, tap});
    EXPECT_EQ(triggers, 3) << "four quick taps fire twice";
}

TEST_F(OnXvfb, ADoubleTapFiresForTheChosenKeyOnly) {
    struct Case {
        TapKey key;
        const char* tapped;
        bool fires;
    };
    // The last two rows tap another key than the chosen one: the other Ctrl, then right Alt.
    const Case cases[] = {{TapKey::rightCtrl, "Control_R", true},
                          {TapKey::rightAlt, "Alt_R", true},
                          {TapKey::rightAlt, "ISO_Level3_Shift", true},
                          {TapKey::leftCtrl, "Control_R", false},
                          {TapKey::rightCtrl, "Alt_R", false}};
    for (const auto& c : cases) {
        KeyWatcher watcher(*input);
        int triggers = 0;
        watcher.onDoubleTap = [&] { ++triggers; };
        watcher.detector = DoubleTapDetector(c.key);
        ASSERT_TRUE(watcher.start());
        const std::string down = std::string("+") + c.tapped;
        const std::string up = std::string("-") + c.tapped;
        send({down, up, down, up});
        EXPECT_EQ(triggers, c.fires ? 1 : 0) << labelOf(c.key) << ", " << c.tapped;
    }
}

TEST(WithoutDisplay, TheWatcherIsNotGranted) {
    // The environment belongs to the whole process, so the old value is put back for the tests
    // that run after this one.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":999999");
    OwnInput input;
    EXPECT_FALSE(input.granted());
    KeyWatcher watcher(input);
    EXPECT_FALSE(watcher.start());
    qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace kelvo
