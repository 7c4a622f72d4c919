// The bounded pass over HTML on any bytes read as UTF-8: it only ever drops tags (leaving at
// most one space for each), so the page never grows, and what it gives Qt's reader stays
// within the bounds.

#include <QTextDocument>
#include <cstdlib>

#include "FuzzMain.h"
#include "engine/richtext/HtmlBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString page =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString bounded = kelvo::HtmlBounds::bounded(page);
    if (bounded.size() > page.size()) {
        std::abort();
    }
    kelvo::fuzz::parseGuarded([&] {
        QTextDocument text;
        text.setHtml(bounded);
    });
    return 0;
}
