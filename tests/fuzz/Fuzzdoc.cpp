// Legacy Word reader (compound file and Word structures) on arbitrary bytes.

#include <QTextDocument>

#include "FuzzMain.h"
#include "engine/document/doc/DocReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvo::fuzz::parseGuarded([&] {
        QTextDocument text;
        kelvo::DocReader::read(kelvo::fuzz::bytesOf(data, size), text);
    });
    return 0;
}
