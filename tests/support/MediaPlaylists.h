#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::test {

/// A text file that FFmpeg would follow to another media file.
struct MediaPlaylist {
    std::string kind;  // for failure messages: "HLS", "ffconcat", ...
    std::string text;
};

/// Playlists of every kind FFmpeg follows, each naming `target` (an existing media file in
/// another folder) by its absolute path.
std::vector<MediaPlaylist> playlistsNaming(const std::filesystem::path& target);

}  // namespace kelvo::test
