#include "LookKey.h"

#include <X11/keysym.h>

#include "platform/PlatformWords.h"

namespace kelvo {

namespace {

struct LookKeyFacts {
    LookKey key;
    std::string_view rawValue;
    unsigned long keysym;
    const char* label;
};

constexpr std::array<LookKeyFacts, 3> facts = {{
    {LookKey::rightCtrl, "rcmd", XK_Control_R, PlatformWords::rightCtrlLabel},
    {LookKey::leftCtrl, "lcmd", XK_Control_L, PlatformWords::leftCtrlLabel},
    {LookKey::rightAlt, "ropt", XK_Alt_R, PlatformWords::rightAltLabel},
}};

const LookKeyFacts& factsOf(LookKey key) {
    return facts[static_cast<std::size_t>(key)];
}

}  // namespace

std::string_view rawValueOf(LookKey key) {
    return factsOf(key).rawValue;
}

std::optional<LookKey> lookKeyFrom(std::string_view raw) {
    for (const auto& entry : facts) {
        if (entry.rawValue == raw) {
            return entry.key;
        }
    }
    return std::nullopt;
}

unsigned long keysymOf(LookKey key) {
    return factsOf(key).keysym;
}

const char* labelOf(LookKey key) {
    return factsOf(key).label;
}

}  // namespace kelvo
