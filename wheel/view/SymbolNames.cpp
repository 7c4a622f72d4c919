/*
 * Translates the options' symbol names into icon font ligature names through a fixed table.
 */
#include "SymbolNames.h"

#include <map>
#include <string>

namespace kelvo {

QString materialIconName(std::string_view symbol) {
    // The transparent comparator std::less<> lets find() take the string_view without building a
    // std::string. The table is built on the first call.
    static const std::map<std::string, QString, std::less<>> icons = {
        {"arrow.down.right.and.arrow.up.left", "close_fullscreen"},
        {"arrow.up.left.and.arrow.down.right", "open_in_full"},
        {"rotate.right", "rotate_right"},
        {"eye.slash", "visibility_off"},
        {"text.viewfinder", "document_scanner"},
        {"qrcode.viewfinder", "qr_code_scanner"},
        {"exclamationmark.triangle.fill", "warning"},
        {"xmark", "close"},
    };
    const auto icon = icons.find(symbol);
    return icon == icons.end() ? QString() : icon->second;
}

}  // namespace kelvo
