/*
 * Builds small playlist texts in HLS and ffconcat syntax that all point at one target, by plain
 * path, file URL or subfile protocol.
 */
#include "MediaPlaylists.h"

namespace kelvo::test {

std::vector<MediaPlaylist> playlistsNaming(const std::filesystem::path& target) {
    // Made absolute because a relative entry would be looked up from the playlist's own folder.
    const std::string path = std::filesystem::absolute(target).string();
    return {
        {"HLS",
         "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n"
         "#EXTINF:10.0,\n" +
             path + "\n#EXT-X-ENDLIST\n"},
        {"HLS with a file URL",
         "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10.0,\nfile:" + path + "\n#EXT-X-ENDLIST\n"},
        {"ffconcat", "ffconcat version 1.0\nfile '" + path + "'\n"},
        {"ffconcat of a subfile",
         "ffconcat version 1.0\nfile 'subfile,,start,0,end,0,,:" + path + "'\n"},
    };
}

}  // namespace kelvo::test
