#include "TextLayerRepair.h"

// qpdf's own advice: its old smart pointer type is not used here.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PrintedPdfCheck.h"
#include "QtTextObjects.h"
#include "TextItemRecorder.h"
#include "ToUnicodeMap.h"

namespace kelvo::TextLayerRepair {

namespace {

using Object = QPDFObjectHandle;
using QtTextObjects::TextObject;

// A font of the PDF with the map of its glyphs to characters.
struct Font {
    Object toUnicode;  // the map's stream
    ToUnicodeMap map;
    bool rightToLeft = false;
    bool changed = false;
};

std::string dataOf(Object stream) {
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
}

class Fonts {
  public:
    // The font a page names `name` ("/F7"), or none when it is not one of Qt's with a map.
    Font* of(Object page, const std::string& name) {
        Object resources = page.getKey("/Resources");
        Object fonts = resources.isDictionary() ? resources.getKey("/Font") : Object();
        Object font = fonts.isDictionary() ? fonts.getKey(name) : Object();
        if (!font.isDictionary() || !font.isIndirect()) {
            return nullptr;
        }
        auto [found, added] = fonts_.try_emplace(font.getObjGen());
        if (added) {
            found->second = load(font);
        }
        return found->second ? &*found->second : nullptr;
    }

    // Writes back every map that changed; whether any did.
    bool writeBack() {
        bool any = false;
        for (auto& [id, font] : fonts_) {
            if (font && font->changed) {
                font->toUnicode.replaceStreamData(font->map.write(), Object::newNull(),
                                                  Object::newNull());
                any = true;
            }
        }
        return any;
    }

  private:
    static std::optional<Font> load(Object font) {
        Object toUnicode = font.getKey("/ToUnicode");
        if (!toUnicode.isStream()) {
            return {};
        }
        Font loaded{toUnicode, ToUnicodeMap::parse(dataOf(toUnicode))};
        loaded.changed = loaded.map.toBaseLetters();
        loaded.rightToLeft = loaded.map.hasRightToLeft();
        return loaded;
    }

    std::map<QPDFObjGen, std::optional<Font>> fonts_;
};

// The most text items in a row the PDF writer may leave without a text object.
constexpr size_t itemsSkipped = 8;
// How far a glyph may lie from its item's line and ends, in the writer's pixels (1/1200 in).
constexpr double placeSlack = 4;

// Whether `object` holds the glyphs of `item`: on its baseline, between its ends.
bool draws(const TextItemRecorder::Item& item, const TextObject& object) {
    const bool onLine = std::any_of(
        object.glyphs.begin(), object.glyphs.end(),
        [&](const auto& glyph) { return std::abs(glyph.y - item.origin.y()) <= placeSlack; });
    return onLine &&
           std::all_of(object.glyphs.begin(), object.glyphs.end(), [&](const auto& glyph) {
               return glyph.x >= item.origin.x() - placeSlack &&
                      glyph.x <= item.origin.x() + item.width + placeSlack;
           });
}

bool hasUnmapped(const TextObject& object, const Font& font) {
    return std::any_of(object.glyphs.begin(), object.glyphs.end(),
                       [&](const auto& glyph) { return font.map.textOf(glyph.code).isEmpty(); });
}

// What a text item's characters say as text: its line and paragraph separators are spaces.
QString spokenText(QString text) {
    text.replace(QChar::LineSeparator, u' ');
    text.replace(QChar::ParagraphSeparator, u' ');
    return text;
}

class PageRepair {
  public:
    PageRepair(const Object& page, int index, Fonts& fonts, const QPaintDevice& device,
               const Redraw& redraw)
        : page_(page), index_(index), fonts_(fonts), device_(device), redraw_(redraw) {}

    // Rewrites the page's content where its text objects need it; whether it did.
    bool run() {
        Object contents = page_.getKey("/Contents");
        if (!contents.isStream()) {
            return false;  // Qt writes one stream a page
        }
        const std::string content = dataOf(contents);
        std::vector<TextObject> objects = QtTextObjects::find(content);
        std::vector<Font*> fonts;
        bool unmapped = false;
        for (const TextObject& object : objects) {
            fonts.push_back(fonts_.of(page_, object.font));
            unmapped |= fonts.back() && hasUnmapped(object, *fonts.back());
        }
        // The text items tell what the unmapped glyphs stand for.
        const std::vector<QString> texts = unmapped ? textsOf(objects) : std::vector<QString>();
        std::string repaired;
        size_t copied = 0;
        bool changed = false;
        for (size_t at = 0; at < objects.size(); ++at) {
            Font* font = fonts[at];
            if (!font) {
                continue;
            }
            TextObject& object = objects[at];
            const bool rightToLeft = font->rightToLeft && QtTextObjects::drawnRightToLeft(object);
            QString actualText;
            if (!texts.empty() && !texts[at].isNull() && hasUnmapped(object, *font)) {
                const QString text = spokenText(texts[at]);
                if (rightToLeft) {
                    // Drawn in reading order, a glyph a character: each glyph's character.
                    if (static_cast<size_t>(text.size()) == object.glyphs.size()) {
                        for (size_t glyph = 0; glyph < object.glyphs.size(); ++glyph) {
                            font->changed |= font->map.fill(object.glyphs[glyph].code,
                                                            text.at(static_cast<qsizetype>(glyph)));
                        }
                    }
                } else {
                    actualText = text;
                }
            }
            if (!rightToLeft && actualText.isNull()) {
                continue;
            }
            repaired.append(content, copied, object.start - copied);
            repaired += QtTextObjects::write(
                rightToLeft ? QtTextObjects::leftToRight(object) : object, actualText);
            copied = object.end;
            changed = true;
        }
        if (!changed) {
            return false;
        }
        repaired.append(content, copied);
        contents.replaceStreamData(repaired, Object::newNull(), Object::newNull());
        return true;
    }

  private:
    // The text of the item each text object draws, null where none is found.
    std::vector<QString> textsOf(const std::vector<TextObject>& objects) const {
        TextItemRecorder recorder(device_);
        QPainter painter;
        if (!painter.begin(&recorder)) {
            return {};
        }
        redraw_(painter, index_);
        painter.end();
        const std::vector<TextItemRecorder::Item>& items = recorder.items();
        std::vector<QString> texts(objects.size());
        size_t next = 0;
        for (size_t at = 0; at < objects.size(); ++at) {
            // Items the writer draws nothing for (no pen, no glyph) have no text object.
            const size_t last = std::min(items.size(), next + itemsSkipped + 1);
            for (size_t item = next; item < last; ++item) {
                if (draws(items[item], objects[at])) {
                    texts[at] = items[item].text;
                    next = item + 1;
                    break;
                }
            }
        }
        return texts;
    }

    Object page_;
    int index_;
    Fonts& fonts_;
    const QPaintDevice& device_;
    const Redraw& redraw_;
};

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void rewrite(const std::filesystem::path& file, const QPaintDevice& device, const Redraw& redraw) {
    // Read whole first: the rewrite goes to the same file.
    const std::string bytes = bytesOf(file);
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile(file.filename().c_str(), bytes.data(), bytes.size());
    Fonts fonts;
    bool changed = false;
    int index = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        changed |= PageRepair(page.getObjectHandle(), index++, fonts, device, redraw).run();
    }
    changed |= fonts.writeBack();
    if (!changed) {
        return;
    }
    QPDFWriter writer(pdf, file.c_str());
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

}  // namespace

void repair(const std::filesystem::path& file, const QPaintDevice& device, const Redraw& redraw) {
    try {
        rewrite(file, device, redraw);
    } catch (const std::exception&) {
        refusePrintedPdf(file);  // qpdf's failures are its own words, a full disk among them
    }
}

}  // namespace kelvo::TextLayerRepair
