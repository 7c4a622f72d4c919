// Encodes a picture as HEIC through libheif's x265 encoder with encoder parameters that
// libvips' heifsave does not pass on (chroma, preset, tune, x265's own options), for trying
// them against our JPEG (bench/heic_tune.sh). Prints nothing; exit status 1 on a failure.
//   heic_tune IN OUT.heic QUALITY CHROMA [NAME=VALUE...]   CHROMA: 420 or 444

#include <libheif/heif.h>
#include <vips/vips8>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

// Calls Free, fixed at compile time, on the handle. The deleter holds no state, and unique_ptr
// never calls it for a null handle.
template <typename T, void (*Free)(T*)>
struct Freed {
    void operator()(T* handle) const { Free(handle); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

void freeContext(heif_context* context) {
    heif_context_free(context);
}
void freeEncoder(heif_encoder* encoder) {
    heif_encoder_release(encoder);
}
void freeImage(heif_image* image) {
    heif_image_release(image);
}
void freeHandle(heif_image_handle* handle) {
    heif_image_handle_release(handle);
}
void freeOptions(heif_encoding_options* options) {
    heif_encoding_options_free(options);
}

// True means failure: the step's name and libheif's message go to standard error, and the caller
// only has to return 1.
bool failed(const heif_error& error, const char* what) {
    if (error.code == heif_error_Ok) {
        return false;
    }
    std::fprintf(stderr, "heic_tune: %s: %s\n", what, error.message);
    return true;
}

// Returns the exit status. libheif reports errors by value, checked with failed; libvips throws,
// which main catches. Owned handles are released in reverse order of declaration, so the context
// goes last on every return.
int encode(int argc, char** argv) {
    // Only the first three bands are kept, so any alpha is dropped. copy_memory puts the pixels in
    // one block that rgb owns, so rgb must outlive the pointer taken from it.
    const vips::VImage rgb = vips::VImage::new_from_file(argv[1])
                                 .colourspace(VIPS_INTERPRETATION_sRGB)
                                 .extract_band(0, vips::VImage::option()->set("n", 3))
                                 .copy_memory();
    const int width = rgb.width();
    const int height = rgb.height();
    const auto* pixels = static_cast<const unsigned char*>(rgb.data());

    const Owned<heif_context, freeContext> context(heif_context_alloc());
    heif_encoder* made = nullptr;
    if (failed(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &made),
               "encoder")) {
        return 1;
    }
    const Owned<heif_encoder, freeEncoder> encoder(made);
    heif_encoder_set_lossy_quality(encoder.get(), std::atoi(argv[3]));
    // Set before the NAME=VALUE pairs, so a later chroma=... among them replaces it.
    if (failed(heif_encoder_set_parameter(encoder.get(), "chroma", argv[4]), "chroma")) {
        return 1;
    }
    for (int i = 5; i < argc; ++i) {
        const std::string parameter = argv[i];
        // Splits at the first equals sign, so the value may hold more of them: a=b=c gives the
        // name a and the value b=c.
        const auto equals = parameter.find('=');
        if (failed(heif_encoder_set_parameter(encoder.get(), parameter.substr(0, equals).c_str(),
                                              parameter.substr(equals + 1).c_str()),
                   argv[i])) {
            return 1;
        }
    }
    heif_image* raw = nullptr;
    if (failed(heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                 &raw),
               "image")) {
        return 1;
    }
    const Owned<heif_image, freeImage> image(raw);
    if (failed(heif_image_add_plane(image.get(), heif_channel_interleaved, width, height, 8),
               "plane")) {
        return 1;
    }
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // Rows are copied one by one because libheif may pad them. At width 100 a source row is 300
    // bytes; with a stride of 320, row 2 starts at byte 600 in pixels but 640 in plane. Widening y
    // first keeps the offsets from overflowing int.
    for (int y = 0; y < height; ++y) {
        std::memcpy(plane + static_cast<std::size_t>(y) * stride,
                    pixels + static_cast<std::size_t>(y) * width * 3,
                    static_cast<std::size_t>(width) * 3);
    }
    const Owned<heif_encoding_options, freeOptions> options(heif_encoding_options_alloc());
    heif_image_handle* written = nullptr;
    if (failed(heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(),
                                         &written),
               "encode")) {
        return 1;
    }
    const Owned<heif_image_handle, freeHandle> handle(written);
    // The output file is written only here, so an earlier failure leaves an existing one
    // untouched.
    return failed(heif_context_write_to_file(context.get(), argv[2]), "write") ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The argument count is tested first, so libvips is not started when arguments are missing.
    if (argc < 5 || VIPS_INIT(argv[0]) != 0) {
        std::fprintf(stderr, "usage: heic_tune IN OUT.heic QUALITY CHROMA [NAME=VALUE...]\n");
        return 2;
    }
    try {
        return encode(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "heic_tune: %s\n", failure.what());
        return 1;
    }
}
