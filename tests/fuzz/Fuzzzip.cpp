// The zip container itself: arbitrary bytes opened as a DOCX or ODT package.

#include <QTextDocument>
#include <string>

#include "FuzzMain.h"
#include "engine/document/docx/DocxReader.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/odt/OdtReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvo::fuzz::parseGuarded([&] {
        const auto archive = kelvo::ZipArchive::open(std::string(kelvo::fuzz::bytesOf(data, size)));
        // Bytes that do not open as a zip give a null archive, and the run ends here because the
        // readers below are handed `*archive`.
        if (!archive) {
            return;
        }
        QTextDocument text;
        // Every archive that is not recognised as ODT goes to the DOCX reader, so that reader also
        // meets zips that hold no document.
        if (kelvo::OdtReader::isOdt(*archive)) {
            kelvo::OdtReader::read(*archive, text);
        } else {
            kelvo::DocxReader::read(*archive, text);
        }
    });
    return 0;
}
