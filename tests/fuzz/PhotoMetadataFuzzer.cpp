// A photo's Exif and IPTC blobs, as any image file may carry them, written into a small TIFF
// file. Input: two bytes giving the Exif blob's length (big-endian), the Exif blob, then the
// IPTC blob.

#include <vips/vips8>

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/image/TiffMetadata.h"
#include "engine/vips/VipsStartup.h"

namespace {

// A 4 x 4 TIFF file as libvips writes it, made once.
const std::string& smallTiff() {
    static const std::string bytes = [] {
        kelvo::ConvertEngine::startVips();
        void* data = nullptr;
        size_t size = 0;
        vips::VImage::black(4, 4, vips::VImage::option()->set("bands", 3))
            .cast(VIPS_FORMAT_UCHAR)
            .write_to_buffer(".tif", &data, &size);
        std::string tiff(static_cast<const char*>(data), size);
        g_free(data);
        return tiff;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t exifLength =
        input.size() < 2 ? 0
                         : static_cast<std::size_t>(static_cast<unsigned char>(input[0]) << 8 |
                                                    static_cast<unsigned char>(input[1]));
    const std::string_view rest = input.substr(std::min<std::size_t>(2, input.size()));
    const std::string_view exif = rest.substr(0, std::min(exifLength, rest.size()));
    const std::string_view iptc = rest.substr(exif.size());

    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kelvo-fuzz-" + std::to_string(getpid()) + ".tif");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << smallTiff();
    kelvo::addToTiff(file, {exif, iptc, 4, 4});
    std::filesystem::remove(file);
    return 0;
}
