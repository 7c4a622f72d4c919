#pragma once

// Web archives (binary property lists) made at test time.

#include <string>
#include <vector>

namespace kelvo::test {

/// A resource saved with the page: a picture or a style sheet under the address it came from.
struct WebSubresource {
    std::string address;
    std::string mimeType;
    std::string bytes;
};

/// A binary web archive whose main resource holds `page` in `encoding`, of MIME type `type`,
/// saved from `address`, with `subresources` beside it.
std::string webArchiveBytes(const std::string& page, const char* encoding, const char* type,
                            const std::string& address = "https://example.org/",
                            const std::vector<WebSubresource>& subresources = {});

}  // namespace kelvo::test
