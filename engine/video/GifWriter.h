#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "UprightPicture.h"
#include "engine/core/FreeWith.h"

struct st_gif;

namespace kelvo {

/// Writes an animated GIF frame by frame: each frame gets its own palette (libimagequant,
/// dithered). Palettes are found on a few threads at once while the frames keep coming; the
/// frames are written in order as soon as theirs is ready, so only a handful are ever held.
class GifWriter {
  public:
    struct Settings {
        int width;
        int height;
        int delayHundredths;  // the delay after every frame, in 1/100 s
    };

    /// Starts the file; throws ConvertError "I couldn't create the GIF" when that fails.
    GifWriter(const std::filesystem::path& file, Settings settings);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    /// Appends one frame of the writer's size; false when an earlier frame could not be
    /// encoded.
    bool add(UprightPicture picture);

    /// Writes the frames still waiting and finishes the file; false when any frame could not
    /// be encoded or the file could not be written completely.
    bool finish();

    /// One frame reduced to its palette: what cgif takes.
    struct IndexedFrame {
        bool ok = false;
        std::vector<uint8_t> indices;
        std::array<uint8_t, std::size_t{256} * 3> palette{};
        int colours = 0;
        int unchangedIndex = -1;  // the transparent entry, if any pixel is left as it shows
    };

  private:
    static void closeGif(st_gif* gif);

    bool writeOldest();

    Settings settings_;
    Owned<st_gif, closeGif> gif_;
    std::deque<std::future<IndexedFrame>> waiting_;
    size_t window_;
    std::vector<uint8_t> lastWritten_;  // each pixel's RGBA in the frame that last wrote it
    bool ok_ = true;
};

}  // namespace kelvo
