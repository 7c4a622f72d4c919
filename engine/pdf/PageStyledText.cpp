#include "PageStyledText.h"

// Poppler's GLib headers come before Qt's, whose "signals" keyword clashes with GIO.
#include "PdfFontName.h"
#include "engine/document/pdf/PopplerHandles.h"

#include <QTextCharFormat>
#include <vector>

namespace kelvo {

namespace {

constexpr double popplerColourMaximum = 65535.0;

// One of Poppler's 16-bit colour channels as the fraction QColor takes, which is a float.
float channelOf(guint16 value) {
    return static_cast<float>(value / popplerColourMaximum);
}

QTextCharFormat formatOf(const PopplerTextAttributes& attributes) {
    QTextCharFormat format;
    const PdfFontLook look = fontLookOf(attributes.font_name ? attributes.font_name : "");
    if (!look.family.empty()) {
        format.setFontFamilies({QString::fromStdString(look.family)});
    }
    if (attributes.font_size > 0) {
        format.setFontPointSize(attributes.font_size);
    }
    format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(look.italic);
    format.setFontUnderline(attributes.is_underlined);
    format.setForeground(QColor::fromRgbF(channelOf(attributes.color.red),
                                          channelOf(attributes.color.green),
                                          channelOf(attributes.color.blue)));
    return format;
}

}  // namespace

int insertStyledText(PopplerPage& page, QTextCursor& cursor) {
    const GText rawText(poppler_page_get_text(&page));
    if (!rawText) {
        return -1;
    }
    const std::u32string text = QString::fromUtf8(rawText.get()).toStdU32String();
    // Poppler counts its attribute ranges in characters of the page text.
    const TextAttributeList attributeList(poppler_page_get_text_attributes(&page));
    std::vector<const PopplerTextAttributes*> styleAt(text.size(), nullptr);
    for (GList* item = attributeList.get(); item != nullptr; item = item->next) {
        const auto* attributes = static_cast<const PopplerTextAttributes*>(item->data);
        const auto last = std::min<long>(attributes->end_index, long(text.size()) - 1);
        for (long i = std::max(0, attributes->start_index); i <= last; ++i) {
            styleAt[size_t(i)] = attributes;
        }
    }
    // Runs of one style; a character no range covers (a space, a line break) keeps the style
    // before it.
    int inserted = 0;
    const PopplerTextAttributes* current = nullptr;
    size_t runStart = 0;
    const auto flush = [&](size_t end) {
        if (end == runStart) {
            return;
        }
        const QString run = QString::fromStdU32String(text.substr(runStart, end - runStart));
        cursor.insertText(run, current ? formatOf(*current) : QTextCharFormat());
        inserted += int(run.size());
        runStart = end;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const PopplerTextAttributes* style = styleAt[i] ? styleAt[i] : current;
        if (style != current) {
            flush(i);
            current = style;
        }
    }
    flush(text.size());
    return inserted;
}

}  // namespace kelvo
