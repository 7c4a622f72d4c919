// DOCX reader on arbitrary XML: the input, split at the first two NUL bytes, becomes the
// document, styles and numbering parts of a stored zip.

#include <QTextDocument>
#include <string>
#include <vector>

#include "FuzzMain.h"
#include "engine/document/docx/DocxReader.h"
#include "engine/document/io/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(3);
    std::size_t part = 0;
    for (const char c : kelvo::fuzz::bytesOf(data, size)) {
        if (c == '\0' && part < 2) {
            ++part;
        } else {
            parts[part] += c;
        }
    }
    kelvo::fuzz::parseGuarded([&] {
        const auto archive = kelvo::ZipArchive::open(kelvo::zipBytes({
            {"word/document.xml", parts[0]},
            {"word/styles.xml", parts[1]},
            {"word/numbering.xml", parts[2]},
        }));
        QTextDocument text;
        kelvo::DocxReader::read(*archive, text);
    });
    return 0;
}
