/*
 * Checks that imageTypeOf takes a bare extension without its dot and matches it exactly, lower
 * case included. "jpg" gives ImageType::jpeg, while "jpeg", "JPG" and "tif" give nullopt, as do
 * "svg" and "pdf"; a failure prints the extension.
 */
#include "engine/image/ImageType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvo {

TEST(ImageTypeOf, ExactExtensionsOnly) {
    const std::vector<std::pair<std::string, std::optional<ImageType>>> cases = {
        {"png", ImageType::png},   {"jpg", ImageType::jpeg},  {"heic", ImageType::heic},
        {"tiff", ImageType::tiff}, {"gif", ImageType::gif},   {"bmp", ImageType::bmp},
        {"jpeg", std::nullopt},    {"JPG", std::nullopt},     {"tif", std::nullopt},
        {"webp", ImageType::webp}, {"avif", ImageType::avif}, {"WEBP", std::nullopt},
        {"svg", std::nullopt},     {"pdf", std::nullopt},
    };
    for (const auto& [extension, type] : cases) {
        EXPECT_EQ(imageTypeOf(extension), type) << extension;
    }
}

}  // namespace kelvo
