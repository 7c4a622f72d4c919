#include "Metafiles.h"

#include <QtEndian>
#include <cstdlib>
#include <string>

#include "engine/core/FreeWith.h"

// Last: libwmf's headers define short macros (U8, U16) that Qt's headers use as names.
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace kelvo::Metafiles {

namespace {

constexpr quint32 emfHeaderRecord = 1;
constexpr quint32 emfSignature = 0x464D4520;  // " EMF", at offset 40 of the header record
constexpr quint32 placeableKey = 0x9AC6CDD7;  // the Aldus header before a WMF
constexpr qsizetype wmfHeaderSize = 18;
// The size the SVG device is given when the metafile states none, in points.
constexpr unsigned defaultSide = 200;

quint32 word32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 word16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

bool isEmf(const QByteArray& bytes) {
    return bytes.size() >= 88 && word32At(bytes, 0) == emfHeaderRecord &&
           word32At(bytes, 40) == emfSignature;
}

bool isWmf(const QByteArray& bytes) {
    if (bytes.size() >= 22 + wmfHeaderSize && word32At(bytes, 0) == placeableKey) {
        return true;
    }
    // A bare header: in memory (1) or on disk (2), 9 words long, version 1.0 or 3.0.
    return bytes.size() >= wmfHeaderSize && (word16At(bytes, 0) == 1 || word16At(bytes, 0) == 2) &&
           word16At(bytes, 2) == 9 &&
           (word16At(bytes, 4) == 0x0100 || word16At(bytes, 4) == 0x0300);
}

// An SVG that names only itself: no file, no address, only its own fragments and data.
bool selfContained(const QByteArray& svg) {
    for (qsizetype at = svg.indexOf("href"); at >= 0; at = svg.indexOf("href", at + 4)) {
        qsizetype value = at + 4;
        while (value < svg.size() && (svg[value] == '=' || svg[value] == ' ')) {
            ++value;
        }
        if (value < svg.size() && (svg[value] == '"' || svg[value] == '\'')) {
            ++value;
        }
        const QByteArray start = svg.mid(value, 5);
        if (!start.startsWith('#') && !start.startsWith("data:")) {
            return false;
        }
    }
    return !svg.contains("<!ENTITY") && !svg.contains("<!DOCTYPE");
}

void releaseApi(wmfAPI* api) {
    wmf_api_destroy(api);
}
using WmfApi = Owned<wmfAPI, releaseApi>;
using CText = Owned<char, std::free>;

QByteArray emfToSvg(const QByteArray& bytes) {
    std::string copy(bytes.constData(), static_cast<size_t>(bytes.size()));
    char nameSpace[] = "";
    generatorOptions options{};
    options.nameSpace = nameSpace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* out = nullptr;
    size_t length = 0;
    const int done = emf2svg(copy.data(), copy.size(), &out, &length, &options);
    const CText owned(out);
    if (!done || !out || length == 0) {
        return {};
    }
    return QByteArray(out, static_cast<qsizetype>(length));
}

QByteArray wmfToSvg(const QByteArray& bytes) {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    wmfAPI* made = nullptr;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&made, flags, &options) != wmf_E_None || !made) {
        if (made) {
            wmf_api_destroy(made);
        }
        return {};
    }
    const WmfApi api(made);
    QByteArray input = bytes;  // libwmf reads from a buffer it may not keep
    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(input.data()), input.size()) !=
        wmf_E_None) {
        return {};
    }
    wmfD_Rect bounds{};
    if (wmf_scan(api.get(), 0, &bounds) != wmf_E_None) {
        return {};
    }
    wmf_svg_t* device = WMF_SVG_GetData(api.get());
    device->bbox = bounds;
    device->flags |= WMF_SVG_INLINE_IMAGES;  // pictures inside as data, never as files
    unsigned width = 0;
    unsigned height = 0;
    wmf_display_size(api.get(), &width, &height, 72, 72);
    device->width = width > 0 ? width : defaultSide;
    device->height = height > 0 ? height : defaultSide;
    device->out = wmf_stream_create(api.get(), nullptr);
    if (!device->out) {
        return {};
    }
    const wmf_error_t played = wmf_play(api.get(), 0, &bounds);
    char* text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api.get(), device->out, &text, &length);
    device->out = nullptr;
    // The text is the API's own memory, released with it: copied before that.
    if (played != wmf_E_None || !text || length == 0) {
        return {};
    }
    return QByteArray(text, static_cast<qsizetype>(length));
}

}  // namespace

bool isMetafile(const QByteArray& bytes) {
    return isEmf(bytes) || isWmf(bytes);
}

QByteArray toSvg(const QByteArray& bytes) {
    QByteArray svg = isEmf(bytes) ? emfToSvg(bytes) : isWmf(bytes) ? wmfToSvg(bytes) : QByteArray();
    // libwmf names the DTD of SVG 1.0 (no internal subset) and no namespace; the one goes, the
    // other comes.
    const qsizetype doctype = svg.indexOf("<!DOCTYPE svg PUBLIC");
    const qsizetype doctypeEnd = doctype >= 0 ? svg.indexOf('>', doctype) : -1;
    if (doctypeEnd > doctype && !svg.mid(doctype, doctypeEnd - doctype).contains('[')) {
        svg.remove(doctype, doctypeEnd + 1 - doctype);
    }
    const qsizetype root = svg.indexOf("<svg");
    if (root >= 0 && !svg.contains("xmlns=\"http://www.w3.org/2000/svg\"")) {
        svg.insert(root + 4, " xmlns=\"http://www.w3.org/2000/svg\"");
    }
    return selfContained(svg) ? svg : QByteArray();
}

}  // namespace kelvo::Metafiles
