/*
 * Makes PNG bytes in memory with Qt, and can rewrite the size in a PNG's header and recompute the
 * checksum to match.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImage>
#include <string_view>

namespace kelvo::test {

namespace {

std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // The mask is all ones when the low bit is set and zero otherwise, so the constant is
            // mixed in without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

}  // namespace

std::string bluePng(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string claimedPng(std::uint32_t side) {
    // Signature (8), IHDR length and type (8), width and height at 16 and 20, the header's
    // checksum over its type and data at 29.
    std::string png = bluePng(1, 1);
    for (int i = 0; i < 4; ++i) {
        // Highest byte first, as PNG stores numbers: side 258 becomes 0, 0, 1, 2.
        png[16 + i] = png[20 + i] = static_cast<char>(side >> (24 - 8 * i));
    }
    // The 4 type bytes and 13 data bytes, from 12 up to the checksum at 29.
    const std::uint32_t crc = crc32Of(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return png;
}

}  // namespace kelvo::test
