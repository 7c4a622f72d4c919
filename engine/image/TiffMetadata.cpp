#include "TiffMetadata.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>

namespace kelvo {

namespace {

constexpr std::string_view exifHeader{"Exif\0\0", 6};
constexpr std::string_view photoshopHeader{"Photoshop 3.0\0", 14};

constexpr std::uint16_t makerNoteTag = 0x927C;

// IFD0 tags left out: those that describe how the pixels are stored (they belong to the file
// that libvips wrote, never to the photo the Exif came from), and those that hold data that
// outputs do not carry.
constexpr std::array<std::uint16_t, 29> leftOutImageTags{
    0x00FE,                                  // NewSubfileType
    0x0100, 0x0101, 0x0102, 0x0103, 0x0106,  // size, bits, compression, photometric
    0x0111, 0x0115, 0x0116, 0x0117,          // strips, samples per pixel
    0x011A, 0x011B, 0x011C, 0x0128,          // resolution, planar configuration
    0x013D, 0x0142, 0x0143, 0x0144, 0x0145,  // predictor, tiles
    0x014A, 0x0152, 0x0153,                  // sub-IFDs, extra samples, sample format
    0x0201, 0x0202,                          // an embedded JPEG stream
    0x02BC,                                  // XMP
    0x83BB,                                  // IPTC (written as such, once)
    0x8649,                                  // Photoshop resources
    0x8773,                                  // ICC profile
    0x927C,                                  // maker notes
};

bool isLeftOut(const Exiv2::Exifdatum& datum) {
    return std::find(leftOutImageTags.begin(), leftOutImageTags.end(), datum.tag()) !=
           leftOutImageTags.end();
}

// IFD0, the Exif, GPS and interoperability directories: what a photo's Exif, GPS and TIFF
// properties are. The thumbnail directory would become a second page of the TIFF file, and
// maker notes, camera-private data with offsets of their own, would point into the wrong
// places once moved.
bool isKept(const Exiv2::Exifdatum& datum) {
    const std::string group = datum.groupName();
    if (group == "Image") {
        return !isLeftOut(datum);
    }
    if (group == "Photo") {
        return datum.tag() != makerNoteTag;
    }
    return group == "GPSInfo" || group == "Iop";
}

void quietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The XMP toolkit must be set up once before threads use the library.
        Exiv2::XmpParser::initialize();
    });
}

const Exiv2::byte* bytesOf(std::string_view data) {
    return reinterpret_cast<const Exiv2::byte*>(data.data());
}

std::string_view after(std::string_view data, std::string_view header) {
    return data.substr(0, header.size()) == header ? data.substr(header.size()) : data;
}

Exiv2::ExifData photoExif(std::string_view blob) {
    const std::string_view exif = after(blob, exifHeader);
    Exiv2::ExifData decoded;
    if (!exif.empty()) {
        Exiv2::ExifParser::decode(decoded, bytesOf(exif), exif.size());
    }
    Exiv2::ExifData kept;
    for (const Exiv2::Exifdatum& datum : decoded) {
        if (isKept(datum)) {
            kept.add(datum);
        }
    }
    return kept;
}

Exiv2::IptcData photoIptc(std::string_view blob) {
    Exiv2::IptcData iptc;
    std::string_view records = blob;
    if (blob.substr(0, photoshopHeader.size()) == photoshopHeader) {
        const std::string_view resources = blob.substr(photoshopHeader.size());
        const Exiv2::byte* record = nullptr;
        std::uint32_t headerSize = 0;
        std::uint32_t dataSize = 0;
        if (Exiv2::Photoshop::locateIptcIrb(bytesOf(resources), static_cast<long>(resources.size()),
                                            &record, &headerSize, &dataSize) != 0) {
            return iptc;
        }
        const auto start = static_cast<std::size_t>(record - bytesOf(resources)) + headerSize;
        if (start > resources.size()) {
            return iptc;
        }
        records =
            resources.substr(start, std::min<std::size_t>(dataSize, resources.size() - start));
    }
    if (!records.empty() &&
        Exiv2::IptcParser::decode(iptc, bytesOf(records), records.size()) != 0) {
        iptc.clear();
    }
    return iptc;
}

}  // namespace

void addToTiff(const std::filesystem::path& tiff, const PhotoMetadata& metadata) {
    if (metadata.exif.empty() && metadata.iptc.empty()) {
        return;
    }
    quietLibrary();
    try {
        const Exiv2::ExifData exif = photoExif(metadata.exif);
        const Exiv2::IptcData iptc = photoIptc(metadata.iptc);
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(tiff.string());
        image->readMetadata();
        Exiv2::ExifData& written = image->exifData();
        for (const Exiv2::Exifdatum& datum : exif) {
            const auto present = written.findKey(Exiv2::ExifKey(datum.key()));
            if (present != written.end()) {
                written.erase(present);
            }
            written.add(datum);
        }
        written["Exif.Image.Orientation"] = std::uint16_t{1};
        if (written.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != written.end()) {
            written["Exif.Photo.PixelXDimension"] = std::uint32_t(metadata.width);
            written["Exif.Photo.PixelYDimension"] = std::uint32_t(metadata.height);
        }
        image->setIptcData(iptc);
        image->writeMetadata();
    } catch (const Exiv2::AnyError&) {
        // Unreadable metadata: the photo goes without it, as from any other unreadable source.
    }
}

}  // namespace kelvo
