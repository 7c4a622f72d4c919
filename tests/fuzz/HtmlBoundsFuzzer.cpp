// The bounded pass over HTML on any bytes read as UTF-8: it drops tags (leaving at most one
// space for each), rewrites CSS lengths and gives unsized headings a size, so the page grows
// by a small factor at most, and what it gives Qt's reader stays within the bounds.

#include <QTextDocument>
#include <cstdlib>

#include "FuzzMain.h"
#include "engine/document/html/HtmlBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString page =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString bounded = kelvo::HtmlBounds::bounded(page);
    // The largest growth: "<h1>" becomes "<h1 style=\"font-size: 24pt\">", seven times.
    if (bounded.size() > 8 * page.size() + 64) {
        std::abort();
    }
    kelvo::fuzz::parseGuarded([&] {
        QTextDocument text;
        text.setHtml(bounded);
    });
    return 0;
}
