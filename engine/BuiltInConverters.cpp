// The converters linked into the program itself.

#include "core/ConvertError.h"
#include "core/ConverterSource.h"
#include "document/DocumentConverter.h"
#include "image/ImageConverter.h"
#include "pdf/PdfConverter.h"
#include "video/VideoConverter.h"

namespace kelvo {

// Each kind maps to one function of ConvertEngine, returned and not called here. A kind without a
// case ends in a throw, never in null; kelvoConverterOf catches that throw and gives its own
// caller null instead.
ConverterFunction converterOf(FileKind kind) {
    switch (kind) {
        case FileKind::image:
            return ConvertEngine::image;
        case FileKind::pdf:
            return ConvertEngine::pdf;
        case FileKind::document:
            return ConvertEngine::document;
        case FileKind::video:
            return ConvertEngine::video;
        default:
            throw ConvertError("I can't convert this kind of file yet");
    }
}

}  // namespace kelvo
