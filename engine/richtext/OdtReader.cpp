#include "OdtReader.h"
#include "../core/ConvertError.h"
namespace kelvo {
bool OdtReader::isOdt(const ZipArchive& archive) {
    return archive.has("content.xml") && !archive.has("word/document.xml");
}
void OdtReader::read(const ZipArchive&, QTextDocument&) {
    throw ConvertError("later");
}
}  // namespace kelvo
