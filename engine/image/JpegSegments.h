#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The JPEG `bytes` without their metadata segments: Exif and XMP (APP1), ICC profiles and
/// multi-picture indexes (APP2), IPTC (APP13), comments and every other application segment
/// go. What decoding needs stays: the JFIF header (APP0) and Adobe's colour transform (APP14),
/// with the tables, frame and scans copied byte for byte. Whatever follows the end of the
/// image goes too. None when the segments cannot be followed to the end of the image.
std::optional<std::string> jpegWithoutMetadata(std::string_view bytes);

/// Whether the frame of the JPEG `bytes` is coded progressively (its scans refine the whole
/// picture in turn); false when no frame header is found before the first scan.
bool jpegIsProgressive(std::string_view bytes);

}  // namespace kelvo
