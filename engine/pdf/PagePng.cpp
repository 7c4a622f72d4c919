#include "PagePng.h"

#include <png.h>

#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

#include "PageDrawing.h"
#include "engine/core/ConvertError.h"
#include "engine/image/PngIntegrity.h"

namespace kelvo {

namespace {

// zlib's fast levels: pages of text are mostly runs of paper, which every level packs alike (a
// text page at level 3 1.13 times the size of level 6's in under half its time); a photo page
// after the "up" filter takes twice as long at level 3 as at level 2 for a file 3 % smaller.
constexpr int drawnPageCompression = 3;
constexpr int photoPageCompression = 2;

// Whether libpng gave up for want of memory: its own allocations ("Out of memory"), zlib's
// ("insufficient memory") or the output growing (appendBytes).
bool isMemoryFailure(std::string_view message) {
    return message.find("memory") != std::string_view::npos ||
           message.find("Memory") != std::string_view::npos;
}

// libpng's failures: noted, then the long jump back to encodeRows, as libpng's own handler does.
void onPngError(png_structp png, png_const_charp message) {
    *static_cast<bool*>(png_get_error_ptr(png)) = isMemoryFailure(message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng's write state, ended with the object; `outOfMemory` is set where it fails for want
// of memory.
class PngWriteState {
  public:
    explicit PngWriteState(bool& outOfMemory)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &outOfMemory, onPngError,
                                       onPngWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngWriteState() { png_destroy_write_struct(&png_, &info_); }
    PngWriteState(const PngWriteState&) = delete;
    PngWriteState& operator=(const PngWriteState&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    try {
        out->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void noFlush(png_structp /*png*/) {}

// One row of the page in the PNG's pixel layout: grey bytes or RGB triples.
void packRow(const DrawnPage& drawn, int y, std::vector<png_byte>& row) {
    const std::uint32_t* in = drawn.row(y);
    png_byte* out = row.data();
    if (drawn.grey) {
        for (int x = 0; x < drawn.width; ++x) {
            *out++ = static_cast<png_byte>(in[x]);
        }
        return;
    }
    for (int x = 0; x < drawn.width; ++x) {
        const std::uint32_t pixel = in[x];
        *out++ = static_cast<png_byte>(pixel >> 16);
        *out++ = static_cast<png_byte>(pixel >> 8);
        *out++ = static_cast<png_byte>(pixel);
    }
}

// libpng reports its failures by a long jump back here; everything the jump leaves behind was
// made before it (the caller's buffers and `state`), so nothing is skipped on the way out.
bool encodeRows(const DrawnPage& drawn, PngWriteState& state, std::vector<png_byte>& row,
                std::string& out) {
    png_structp png = state.png();
    png_infop info = state.info();
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(drawn.width),
                 static_cast<png_uint_32>(drawn.height), 8,
                 drawn.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, drawn.photo ? PNG_FILTER_UP : PNG_FILTER_NONE);
    png_set_compression_level(png, drawn.photo ? photoPageCompression : drawnPageCompression);
    png_write_info(png, info);
    for (int y = 0; y < drawn.height; ++y) {
        packRow(drawn, y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<std::string> ConvertEngine::pagePng(PopplerPage& page, double scale,
                                                  const std::string& shownName) {
    const std::optional<DrawnPage> drawn = drawPage(page, scale);
    if (!drawn) {
        return std::nullopt;
    }
    const ConvertError unwritable(QT_TRANSLATE_NOOP("Kelvo", "I couldn't write %1"), {shownName});
    bool outOfMemory = false;
    PngWriteState state(outOfMemory);
    if (!state.png() || !state.info()) {
        throw std::bad_alloc();  // the write state is only allocated
    }
    std::vector<png_byte> row(static_cast<std::size_t>(drawn->width) * (drawn->grey ? 1 : 3));
    std::string out;
    if (!encodeRows(*drawn, state, row, out)) {
        if (outOfMemory) {
            throw std::bad_alloc();
        }
        throw unwritable;
    }
    if (!pngChunksIntact(out)) {
        throw unwritable;
    }
    return out;
}

}  // namespace kelvo
