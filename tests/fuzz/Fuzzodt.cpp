// OpenDocument reader on arbitrary XML: the input, split at the first NUL byte, becomes the
// content and styles parts of a zip.

#include <QTextDocument>
#include <string>

#include "FuzzMain.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/odt/OdtReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = kelvo::fuzz::bytesOf(data, size);
    const std::size_t split = input.find('\0');
    const std::string content(input.substr(0, split));
    const std::string styles(split == std::string_view::npos ? "" : input.substr(split + 1));
    kelvo::fuzz::parseGuarded([&] {
        const auto archive = kelvo::ZipArchive::open(kelvo::zipBytes({
            {"mimetype", "application/vnd.oasis.opendocument.text"},
            {"content.xml", content},
            {"styles.xml", styles},
        }));
        QTextDocument text;
        kelvo::OdtReader::read(*archive, text);
    });
    return 0;
}
