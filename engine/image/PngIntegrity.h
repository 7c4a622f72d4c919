#pragma once

#include <string_view>

namespace kelvo {

/// False when PNG data stops before its IEND chunk (a file cut short in a copy or a download),
/// when a chunk's checksum does not match its bytes (a flipped bit anywhere), or when the
/// compressed pixels fail to inflate into as many bytes as the header promises. libvips
/// reports such damage only now and then: its threads may fill the missing rows with grey and
/// succeed, depending on timing. This scan gives the same answer for the same bytes always.
bool pngLooksIntact(std::string_view bytes);

}  // namespace kelvo
