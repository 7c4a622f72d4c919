// RTF parser on arbitrary bytes (given an RTF signature so that every input reaches it).

#include <QTextDocument>
#include <string>

#include "FuzzMain.h"
#include "engine/document/rtf/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string rtf = "{\\rtf1" + std::string(kelvo::fuzz::bytesOf(data, size));
    kelvo::fuzz::parseGuarded([&] {
        QTextDocument text;
        kelvo::RtfReader::read(rtf, text);
    });
    return 0;
}
