#pragma once

#include <filesystem>
#include <string_view>

namespace kelvo {

/// What a photo's metadata blobs hold, as libvips keeps them, and the size of the upright image.
struct PhotoMetadata {
    std::string_view exif;  ///< "exif-data": the JPEG APP1 form, "Exif\0\0" and the TIFF structure
    std::string_view iptc;  ///< "iptc-data": a Photoshop resource block, or IPTC records as such
    int width = 0;
    int height = 0;
};

/// Writes a photo's Exif (IFD0, the Exif, GPS and interoperability directories) and IPTC data into
/// a TIFF file that libvips wrote, with the orientation set to 1 and the Exif pixel size the
/// image's. libvips's TIFF saver writes no Exif, and IPTC only in a form readers refuse. The
/// file's image data and structural tags stay as they are; data that cannot be read is left
/// out, and the file is then left as it was.
void addToTiff(const std::filesystem::path& tiff, const PhotoMetadata& metadata);

}  // namespace kelvo
