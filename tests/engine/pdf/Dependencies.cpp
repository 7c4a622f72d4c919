/*
 * Calls three engine parts on tiny inputs and turns a "not built yet" refusal into text that a
 * test can stop with. Each probe hands its call to one shared helper, which returns an empty
 * string for any other outcome, so an unrelated error still surfaces in the real test.
 */
#include "Dependencies.h"

// The GLib headers under libvips come before Qt's, whose "signals" keyword clashes with GIO.
#include "engine/image/ImageWriter.h"
#include "engine/recognition/Recognition.h"

#include "engine/document/DocumentWriters.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {

namespace {

template <typename Call>
std::string notBuiltMessage(Call call) {
    try {
        call();
    } catch (const ConvertError& failure) {
        if (failure.message().find("not built yet") != std::string::npos) {
            return failure.message();
        }
    } catch (...) {
    }
    return {};
}

// Adding 255 turns black into white but leaves float pixels, so the probes cast the result back to
// 8 bits.
vips::VImage whiteSquare() {
    return vips::VImage::black(8, 8, vips::VImage::option()->set("bands", 3)) + 255;
}

}  // namespace

std::string imageWriterMissing() {
    TempFolder folder;
    return notBuiltMessage([&] {
        ConvertEngine::write(whiteSquare().cast(VIPS_FORMAT_UCHAR), folder / "probe.png",
                             ImageType::png, 0.9);
    });
}

std::string recognitionMissing() {
    return notBuiltMessage(
        [&] { ConvertEngine::recognizeText(whiteSquare().cast(VIPS_FORMAT_UCHAR)); });
}

std::string richWriterMissing() {
    TempFolder folder;
    return notBuiltMessage([&] {
        QTextDocument text("probe");
        ConvertEngine::writeRich(text, folder / "probe.rtf", "rtf");
    });
}

}  // namespace kelvo::test
