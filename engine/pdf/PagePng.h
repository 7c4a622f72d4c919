#pragma once

#include <poppler.h>

#include <optional>
#include <string>

namespace kelvo::ConvertEngine {

/// The page drawn as `pageImage` draws it, as the bytes of a PNG file encoded straight from the
/// drawn bitmap, a row at a time, on the calling thread: 8-bit grey where no pixel has a
/// colour, else 8-bit RGB; a photo's page with PNG's "up" filter at zlib's level 2, a drawn one
/// unfiltered at level 3. None when the page has no drawable area or no bitmap could be made;
/// throws ConvertError naming `shownName` when the encoder fails.
std::optional<std::string> pagePng(PopplerPage& page, double scale, const std::string& shownName);

}  // namespace kelvo::ConvertEngine
