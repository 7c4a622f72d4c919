// Web-archive reader (binary property list, then the HTML reader) on arbitrary bytes.

#include <QTextDocument>

#include "FuzzMain.h"
#include "engine/document/webarchive/WebArchiveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvo::fuzz::parseGuarded([&] {
        QTextDocument text;
        kelvo::WebArchiveReader::read(kelvo::fuzz::bytesOf(data, size), text);
    });
    return 0;
}
