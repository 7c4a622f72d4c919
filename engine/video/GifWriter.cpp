#include "GifWriter.h"

#include <cgif.h>
#include <libimagequant.h>

#include <array>

#include "../core/ConvertError.h"

namespace kelvo {

namespace {

struct FreeImage {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct FreeResult {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// One palette index stays free so that cgif can mark pixels unchanged since the last frame
// as transparent, which keeps still parts of a scene small.
constexpr int paletteColours = 255;
// libimagequant's speed from 1 (slowest, best) to 10; 5 keeps 300 frames quick.
constexpr int quantizerSpeed = 5;
constexpr float ditherLevel = 1.0f;

}  // namespace

void GifWriter::CloseGif::operator()(st_gif* gif) const {
    cgif_close(gif);
}

void GifWriter::FreeQuantizer::operator()(liq_attr* attributes) const {
    liq_attr_destroy(attributes);
}

GifWriter::GifWriter(const std::filesystem::path& file, Settings settings) : settings_(settings) {
    const ConvertError cannotCreate("I couldn't create the GIF");
    quantizer_.reset(liq_attr_create());
    if (!quantizer_ || liq_set_max_colors(quantizer_.get(), paletteColours) != LIQ_OK ||
        liq_set_speed(quantizer_.get(), quantizerSpeed) != LIQ_OK) {
        throw cannotCreate;
    }
    const std::string path = file.string();
    CGIF_Config config{};
    config.path = path.c_str();
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | CGIF_ATTR_NO_GLOBAL_TABLE;
    config.width = static_cast<uint16_t>(settings.width);
    config.height = static_cast<uint16_t>(settings.height);
    config.numLoops = CGIF_INFINITE_LOOP;
    gif_.reset(cgif_newgif(&config));
    if (!gif_) {
        throw cannotCreate;
    }
    indices_.resize(static_cast<size_t>(settings.width) * settings.height);
}

GifWriter::~GifWriter() = default;

bool GifWriter::add(const UprightPicture& picture) {
    if (!gif_ || picture.width != settings_.width || picture.height != settings_.height) {
        return false;
    }
    std::unique_ptr<liq_image, FreeImage> image(liq_image_create_rgba(
        quantizer_.get(), picture.rgba.data(), picture.width, picture.height, 0));
    liq_result* rawResult = nullptr;
    if (!image || liq_image_quantize(image.get(), quantizer_.get(), &rawResult) != LIQ_OK) {
        return false;
    }
    std::unique_ptr<liq_result, FreeResult> result(rawResult);
    liq_set_dithering_level(result.get(), ditherLevel);
    if (liq_write_remapped_image(result.get(), image.get(), indices_.data(), indices_.size()) !=
        LIQ_OK) {
        return false;
    }
    const liq_palette* palette = liq_get_palette(result.get());
    std::array<uint8_t, 256 * 3> colours{};
    for (unsigned i = 0; i < palette->count; ++i) {
        colours[i * 3] = palette->entries[i].r;
        colours[i * 3 + 1] = palette->entries[i].g;
        colours[i * 3 + 2] = palette->entries[i].b;
    }
    CGIF_FrameConfig frame{};
    frame.pLocalPalette = colours.data();
    frame.numLocalPaletteEntries = static_cast<uint16_t>(palette->count);
    frame.pImageData = indices_.data();
    frame.attrFlags = CGIF_FRAME_ATTR_USE_LOCAL_TABLE;
    frame.genFlags = CGIF_FRAME_GEN_USE_TRANSPARENCY | CGIF_FRAME_GEN_USE_DIFF_WINDOW;
    frame.delay = static_cast<uint16_t>(settings_.delayHundredths);
    return cgif_addframe(gif_.get(), &frame) == CGIF_OK;
}

bool GifWriter::finish() {
    if (!gif_) {
        return false;
    }
    return cgif_close(gif_.release()) == CGIF_OK;
}

}  // namespace kelvo
