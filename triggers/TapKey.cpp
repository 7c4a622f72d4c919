#include "TapKey.h"

#include <X11/keysym.h>

#include "platform/DesktopWords.h"

namespace kelvo {

namespace {

struct TapKeyFacts {
    TapKey key;
    std::string_view rawValue;
    unsigned long keysym;
    const char* label;
};

constexpr std::array<TapKeyFacts, 3> facts = {{
    {TapKey::rightCtrl, "rcmd", XK_Control_R, DesktopWords::rightCtrlLabel},
    {TapKey::leftCtrl, "lcmd", XK_Control_L, DesktopWords::leftCtrlLabel},
    {TapKey::rightAlt, "ropt", XK_Alt_R, DesktopWords::rightAltLabel},
}};

const TapKeyFacts& factsOf(TapKey key) {
    return facts[static_cast<std::size_t>(key)];
}

}  // namespace

std::string_view rawValueOf(TapKey key) {
    return factsOf(key).rawValue;
}

std::optional<TapKey> tapKeyFrom(std::string_view raw) {
    for (const auto& entry : facts) {
        if (entry.rawValue == raw) {
            return entry.key;
        }
    }
    return std::nullopt;
}

unsigned long keysymOf(TapKey key) {
    return factsOf(key).keysym;
}

const char* labelOf(TapKey key) {
    return factsOf(key).label;
}

}  // namespace kelvo
