// What a file manager puts on the clipboard, from anywhere, read as a list of paths.

#include <QByteArray>

#include "FuzzMain.h"
#include "platform/selection/FileManagerSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray uriList(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kelvo::fuzz::parseGuarded([&] { kelvo::pathsFromUriList(uriList); });
    return 0;
}
