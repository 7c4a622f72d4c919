#include "LookKey.h"

#include "platform/PlatformWords.h"

namespace kelvo {

namespace {

struct LookKeyFacts {
    LookKey key;
    std::string_view rawValue;
    std::int64_t keyCode;
    std::uint64_t deviceFlag;
    const char* label;
};

constexpr std::array<LookKeyFacts, 3> facts = {{
    {LookKey::rightCommand, "rcmd", 54, 0x10, PlatformWords::rightCommandLabel},
    {LookKey::leftCommand, "lcmd", 55, 0x08, PlatformWords::leftCommandLabel},
    {LookKey::rightOption, "ropt", 61, 0x40, PlatformWords::rightOptionLabel},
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

std::int64_t keyCodeOf(LookKey key) {
    return factsOf(key).keyCode;
}

std::uint64_t deviceFlagOf(LookKey key) {
    return factsOf(key).deviceFlag;
}

const char* labelOf(LookKey key) {
    return factsOf(key).label;
}

}  // namespace kelvo
