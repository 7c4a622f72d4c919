#pragma once

#include <filesystem>
#include <memory>

#include "UprightPicture.h"

struct st_gif;
struct liq_attr;

namespace kelvo {

/// Writes an animated GIF frame by frame: each frame gets its own palette (libimagequant,
/// dithered), is written at once (cgif) and is not kept.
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

    /// Appends one frame of the writer's size; false when it could not be encoded.
    bool add(const UprightPicture& picture);

    /// Finishes the file; false when it could not be written completely.
    bool finish();

  private:
    struct CloseGif {
        void operator()(st_gif* gif) const;
    };
    struct FreeQuantizer {
        void operator()(liq_attr* attributes) const;
    };

    Settings settings_;
    std::unique_ptr<st_gif, CloseGif> gif_;
    std::unique_ptr<liq_attr, FreeQuantizer> quantizer_;
    std::vector<uint8_t> indices_;
};

}  // namespace kelvo
