#include "JpegTransform.h"

#include <turbojpeg.h>

#include <array>

#include "JpegSegments.h"
#include "engine/core/FreeWith.h"

namespace kelvo {

namespace {

using TurboHandle = Owned<void, tjDestroy>;
using TurboBuffer = Owned<unsigned char, tjFree>;

// Each turn as the matrix it applies to a pixel's place (x to the right, y downwards),
// and its TurboJPEG operation, in PictureTurn's order.
struct TurnMatrix {
    int a, b, c, d;  // (x, y) goes to (a x + b y, c x + d y)
    int operation;
};
constexpr std::array<TurnMatrix, 8> turns = {{
    {1, 0, 0, 1, TJXOP_NONE},
    {-1, 0, 0, 1, TJXOP_HFLIP},
    {-1, 0, 0, -1, TJXOP_ROT180},
    {1, 0, 0, -1, TJXOP_VFLIP},
    {0, 1, 1, 0, TJXOP_TRANSPOSE},
    {0, -1, 1, 0, TJXOP_ROT90},
    {0, -1, -1, 0, TJXOP_TRANSVERSE},
    {0, 1, -1, 0, TJXOP_ROT270},
}};

const TurnMatrix& matrixOf(PictureTurn turn) {
    return turns[static_cast<std::size_t>(turn)];
}

// Runs one TurboJPEG transform; a warning (damaged data) fails it too.
bool transform(std::string_view bytes, int operation, int options, TurboBuffer& out,
               unsigned long& outSize) {
    const TurboHandle handle(tjInitTransform());
    if (!handle) {
        return false;
    }
    tjtransform plan{};
    plan.op = operation;
    plan.options = options;
    unsigned char* made = nullptr;
    outSize = 0;
    const int status =
        tjTransform(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), 1, &made, &outSize, &plan, TJFLAG_STOPONWARNING);
    out.reset(made);
    return status == 0;
}

}  // namespace

PictureTurn uprightTurnFor(int orientation) {
    // Exif orientations 1 to 8 name the turns in PictureTurn's order.
    if (orientation < 1 || orientation > 8) {
        return PictureTurn::none;
    }
    return static_cast<PictureTurn>(orientation - 1);
}

PictureTurn thenQuarterTurn(PictureTurn first) {
    const TurnMatrix& m = matrixOf(first);
    const TurnMatrix& q = matrixOf(PictureTurn::quarterTurn);
    const int a = q.a * m.a + q.b * m.c;
    const int b = q.a * m.b + q.b * m.d;
    const int c = q.c * m.a + q.d * m.c;
    const int d = q.c * m.b + q.d * m.d;
    for (std::size_t index = 0; index < turns.size(); ++index) {
        const TurnMatrix& t = turns[index];
        if (t.a == a && t.b == b && t.c == c && t.d == d) {
            return static_cast<PictureTurn>(index);
        }
    }
    return PictureTurn::quarterTurn;  // not reached: the eight turns are closed under this
}

std::optional<std::string> turnedJpeg(std::string_view bytes, PictureTurn turn) {
    TurboBuffer out;
    unsigned long size = 0;
    // Perfect or nothing: trimming would cut the partial blocks' pixels off the picture.
    // No segment is copied: the turned copy carries no metadata (the encoder writes the
    // JFIF or Adobe segment its colours need). A progressive source stays progressive,
    // which keeps it as small as it was.
    const int options =
        TJXOPT_PERFECT | TJXOPT_COPYNONE | (jpegIsProgressive(bytes) ? TJXOPT_PROGRESSIVE : 0);
    if (!transform(bytes, matrixOf(turn).operation, options, out, size) || !out) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(out.get()), size);
}

}  // namespace kelvo
