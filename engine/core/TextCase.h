#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace kelvo {

/// ASCII upper case, as refusals show option ids ("png" gives "PNG").
inline std::string upperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// ASCII lower case, as extensions are compared.
inline std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace kelvo
