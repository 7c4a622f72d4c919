#include "GifWriter.h"

#include <cgif.h>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"

namespace kelvo {

namespace {

using QuantAttributes = Owned<liq_attr, liq_attr_destroy>;
using QuantImage = Owned<liq_image, liq_image_destroy>;
using QuantResult = Owned<liq_result, liq_result_destroy>;

// One palette index stays free for the pixels left as they show: libimagequant gives the
// transparent ones an entry of their own.
constexpr int paletteColours = 255;
// A pixel within this much (in each of red, green and blue, 0 to 255) of what it was when it
// was last written is left as it shows: transparent in the new frame, so that grain and
// dithering do not redraw still parts of the scene, and cgif crops the frame to what changed.
// Measured from the last written value, so slow drifts are written once they add up.
constexpr int unchangedTolerance = 3;
// libimagequant's speed, from 1 (slowest) to 10.
constexpr int quantizerSpeed = 8;
// libimagequant stops adding colours once a frame reaches this quality (0 to 100): grain and
// noise then cost fewer colours, which keeps the file small; the difference stays invisible.
constexpr int quantizerQuality = 84;
constexpr float ditherLevel = 0.25f;

// Frames whose palettes may be in the works at once: enough to keep the run's cores busy.
size_t frameWindow() {
    return std::clamp<size_t>(RunControl::current().threadsAllowed(), 1, 16);
}

GifWriter::IndexedFrame indexed(const UprightPicture& picture) {
    // libimagequant would start a team of OpenMP threads for every frame; the frames already
    // run side by side, and nested teams only spin against each other.
    omp_set_num_threads(1);
    GifWriter::IndexedFrame frame;
    // Each frame has its own settings object: libimagequant's are not shared across threads.
    QuantAttributes attributes(liq_attr_create());
    if (!attributes || liq_set_max_colors(attributes.get(), paletteColours) != LIQ_OK ||
        liq_set_speed(attributes.get(), quantizerSpeed) != LIQ_OK ||
        liq_set_quality(attributes.get(), 0, quantizerQuality) != LIQ_OK) {
        return frame;
    }
    QuantImage image(liq_image_create_rgba(attributes.get(), picture.rgba.data(), picture.width,
                                           picture.height, 0));
    liq_result* rawResult = nullptr;
    if (!image || liq_image_quantize(image.get(), attributes.get(), &rawResult) != LIQ_OK) {
        return frame;
    }
    QuantResult result(rawResult);
    liq_set_dithering_level(result.get(), ditherLevel);
    frame.indices.resize(static_cast<size_t>(picture.width) * picture.height);
    if (liq_write_remapped_image(result.get(), image.get(), frame.indices.data(),
                                 frame.indices.size()) != LIQ_OK) {
        return frame;
    }
    const liq_palette* palette = liq_get_palette(result.get());
    for (std::size_t i = 0; i < palette->count; ++i) {
        frame.palette[i * 3] = palette->entries[i].r;
        frame.palette[i * 3 + 1] = palette->entries[i].g;
        frame.palette[i * 3 + 2] = palette->entries[i].b;
        if (palette->entries[i].a == 0) {
            frame.unchangedIndex = static_cast<int>(i);
        }
    }
    frame.colours = static_cast<int>(palette->count);
    frame.ok = true;
    return frame;
}

}  // namespace

void GifWriter::closeGif(st_gif* gif) {
    cgif_close(gif);
}

GifWriter::GifWriter(const std::filesystem::path& file, Settings settings)
    : settings_(settings), window_(frameWindow()) {
    const std::string path = file.string();
    CGIF_Config config{};
    config.path = path.c_str();
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | CGIF_ATTR_NO_GLOBAL_TABLE;
    config.width = static_cast<uint16_t>(settings.width);
    config.height = static_cast<uint16_t>(settings.height);
    config.numLoops = CGIF_INFINITE_LOOP;
    gif_.reset(cgif_newgif(&config));
    if (!gif_) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't create the GIF"));
    }
}

// Palettes still in the works finish before the file is closed; futures wait as they go.
GifWriter::~GifWriter() = default;

namespace {

// Marks the pixels of `picture` that are still close to what `shown` holds for them as
// transparent, and takes the others into `shown`. The first frame is written whole.
void markUnchanged(UprightPicture& picture, std::vector<uint8_t>& shown) {
    if (shown.empty()) {
        shown = picture.rgba;
        return;
    }
    uint8_t* pixel = picture.rgba.data();
    uint8_t* last = shown.data();
    for (size_t i = 0, n = picture.rgba.size() / 4; i < n; ++i, pixel += 4, last += 4) {
        const bool close = std::abs(pixel[0] - last[0]) <= unchangedTolerance &&
                           std::abs(pixel[1] - last[1]) <= unchangedTolerance &&
                           std::abs(pixel[2] - last[2]) <= unchangedTolerance;
        if (close) {
            pixel[3] = 0;
        } else {
            std::copy(pixel, pixel + 4, last);
        }
    }
}

}  // namespace

bool GifWriter::add(UprightPicture picture) {
    if (picture.width != settings_.width || picture.height != settings_.height) {
        ok_ = false;
        return false;
    }
    markUnchanged(picture, lastWritten_);
    waiting_.push_back(std::async(std::launch::async,
                                  [picture = std::move(picture)] { return indexed(picture); }));
    while (waiting_.size() >= window_) {
        writeOldest();
    }
    return ok_;
}

bool GifWriter::writeOldest() {
    IndexedFrame frame = waiting_.front().get();
    waiting_.pop_front();
    if (!frame.ok || !gif_) {
        ok_ = false;
        return false;
    }
    CGIF_FrameConfig config{};
    config.pLocalPalette = frame.palette.data();
    config.numLocalPaletteEntries = static_cast<uint16_t>(frame.colours);
    config.pImageData = frame.indices.data();
    config.attrFlags = CGIF_FRAME_ATTR_USE_LOCAL_TABLE;
    // cgif crops each frame to where it differs from the one before; pixels left as they show
    // count as the same.
    config.genFlags = CGIF_FRAME_GEN_USE_DIFF_WINDOW;
    if (frame.unchangedIndex >= 0) {
        config.attrFlags |= CGIF_FRAME_ATTR_HAS_SET_TRANS;
        config.transIndex = static_cast<uint8_t>(frame.unchangedIndex);
    } else {
        config.genFlags |= CGIF_FRAME_GEN_USE_TRANSPARENCY;
    }
    config.delay = static_cast<uint16_t>(settings_.delayHundredths);
    if (cgif_addframe(gif_.get(), &config) != CGIF_OK) {
        ok_ = false;
    }
    return ok_;
}

bool GifWriter::finish() {
    while (!waiting_.empty()) {
        writeOldest();
    }
    if (!gif_) {
        return false;
    }
    return cgif_close(gif_.release()) == CGIF_OK && ok_;
}

}  // namespace kelvo
