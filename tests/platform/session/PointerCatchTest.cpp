/*
 * Checks two small pieces of the pointer handling on plain values, with no compositor running: the
 * mapping from device pixels to Qt coordinates, and the text exchanged with sway over its IPC.
 * Both table tests print a label or the reply itself on failure, so the row at fault can be told
 * from its neighbours.
 */
#include <gtest/gtest.h>

#include "platform/session/PointerCatch.h"
#include "platform/session/SwayCommand.h"

#include <cstdint>
#include <cstring>

namespace kelvo {
namespace {

TEST(PointerCatch, DevicePixelsMapToQtCoordinatesFromEachScreensOrigin) {
    const std::vector<ScreenPixels> single = {{{0, 0, 1280, 800}, 1}};
    // QT_SCALE_FACTOR=2 on a 2560 x 1600 X screen: Qt sees 1280 x 800.
    const std::vector<ScreenPixels> doubled = {{{0, 0, 1280, 800}, 2}};
    // Two screens side by side, the second at 2x: Qt keeps its origin where X has it.
    const std::vector<ScreenPixels> mixed = {{{0, 0, 1920, 1080}, 1}, {{1920, 0, 1280, 800}, 2}};
    struct Case {
        const char* name;
        // Refers to one of the lists above, so those must outlive the table.
        const std::vector<ScreenPixels>& screens;
        QPoint native;
        QPoint expected;
    };
    // Only the distance from a screen's origin is divided by its scale. For x = 2720 on the second
    // screen that is 1920 + (2720 - 1920) / 2 = 2320, whereas halving the whole coordinate would
    // give 1360.
    const Case cases[] = {
        {"one screen at 1x", single, {400, 330}, {400, 330}},
        {"one screen at 2x", doubled, {800, 660}, {400, 330}},
        {"an odd pixel at 2x rounds down", doubled, {2559, 1599}, {1279, 799}},
        {"the first of two screens", mixed, {1919, 500}, {1919, 500}},
        {"the second screen at 2x", mixed, {1920 + 800, 660}, {1920 + 400, 330}},
        {"off every screen: by the first", mixed, {-10, -10}, {-10, -10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromDevicePixels(c.native, c.screens), c.expected) << c.name;
    }
    EXPECT_EQ(fromDevicePixels({5, 7}, {}), QPoint(5, 7)) << "no screens known";
}

TEST(SwayCommand, AMessageIsMagicLengthTypeAndPayload) {
    const std::string message = swayMessage(0, "seat - cursor move 0 0");
    // Fatal, because the copies below read at fixed offsets and would run past the end of a
    // shorter message.
    ASSERT_EQ(message.size(), 6 + 4 + 4 + 22U);
    EXPECT_EQ(message.substr(0, 6), "i3-ipc");
    std::uint32_t length = 0;
    // Starts at a value other than the expected 0, so that the zero has to come from the message.
    std::uint32_t type = 7;
    std::memcpy(&length, message.data() + 6, 4);
    std::memcpy(&type, message.data() + 10, 4);
    EXPECT_EQ(length, 22U);
    EXPECT_EQ(type, 0U);
    EXPECT_EQ(message.substr(14), "seat - cursor move 0 0");
}

TEST(SwayCommand, OnlyAReplyOfSuccessesCountsAsDone) {
    struct Case {
        const char* reply;
        bool succeeded;
    };
    // An empty array holds no failure, yet it counts as not done: at least one success is
    // required.
    const Case cases[] = {
        {R"([{"success": true}])", true},
        {R"([{"success": true}, {"success": true}])", true},
        {R"([{"success": false, "parse_error": false, "error": "No matching node."}])", false},
        {R"([{"success": true}, {"success": false}])", false},
        {"[]", false},
        {"", false},
        {"not json", false},
        {R"({"success": true})", false},  // an object, not the array of results
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swaySucceeded(c.reply), c.succeeded) << c.reply;
    }
}

}  // namespace
}  // namespace kelvo
