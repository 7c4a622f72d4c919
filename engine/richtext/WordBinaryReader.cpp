#include "WordBinaryReader.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <QColor>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "../core/ConvertError.h"
#include "../core/FreeWith.h"
#include "CodePages.h"
#include "FieldInstructions.h"
#include "RichLimits.h"
#include "RunLook.h"
#include "StyledTextBuilder.h"
#include "WordBytes.h"
#include "WordFormatting.h"
#include "WordLists.h"
#include "WordStyleSheet.h"

namespace kelvo {

namespace {

using word::Bytes;
using word::CharRun;
using word::Lists;
using word::ParagraphRun;
using word::runAt;
using word::StyleSheet;

using Input = Owned<GsfInput, g_object_unref>;
using Infile = Owned<GsfInfile, g_object_unref>;
using Error = Owned<GError, g_error_free>;

const char* const locked = "This document is locked with a password";

constexpr uint16_t word97Ident = 0xA5EC;
constexpr uint16_t word6Ident = 0xA5DC;
constexpr uint16_t firstWord97Fib = 193;

/// The whole of stream `name` in `file`, or nullopt when there is none.
std::optional<std::string> streamOf(GsfInfile* file, const char* name) {
    const Input stream(gsf_infile_child_by_name(file, name));
    if (!stream) {
        return std::nullopt;
    }
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || static_cast<uint64_t>(size) > RichLimits::maxPartBytes) {
        throw ConvertError("This document is too large to open: it holds more than 64 MB");
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 &&
        !gsf_input_read(stream.get(), bytes.size(), reinterpret_cast<guint8*>(bytes.data()))) {
        throw ConvertError(word::damaged);
    }
    return bytes;
}

/// One character of the main text with where it lies in the WordDocument stream.
struct Placed {
    char16_t code;
    uint32_t fc;
};

class TextWriter {
  public:
    TextWriter(QTextDocument& text, const std::vector<CharRun>& runs,
               const std::vector<ParagraphRun>& paragraphs, const StyleSheet& styles,
               const std::vector<QString>& fonts, Lists& lists)
        : out_(text),
          runs_(runs),
          paragraphs_(paragraphs),
          styles_(styles),
          fonts_(fonts),
          lists_(lists) {}

    void add(const Placed& placed);
    void finish() {
        flush();
        if (!out_.paragraphEmpty()) {
            out_.endParagraph();
        }
    }

  private:
    struct Field {
        QString instruction;
        QString href;
        bool inResult = false;
    };

    void flush();
    /// The resolved look of a style, worked out once per document.
    const RunLook& styleLook(int index) {
        auto found = styleLooks_.find(index);
        if (found == styleLooks_.end()) {
            found = styleLooks_.emplace(index, styles_.look(index, fonts_)).first;
        }
        return found->second;
    }

    StyledTextBuilder out_;
    std::map<int, RunLook> styleLooks_;
    const std::vector<CharRun>& runs_;
    const std::vector<ParagraphRun>& paragraphs_;
    const StyleSheet& styles_;
    const std::vector<QString>& fonts_;
    Lists& lists_;
    std::vector<Field> fields_;
    QString pending_;
    const CharRun* pendingRun_ = nullptr;
    const ParagraphRun* pendingParagraph_ = nullptr;
    QString pendingHref_;
};

void TextWriter::flush() {
    if (pending_.isEmpty()) {
        return;
    }
    // The paragraph style's look, then the run's character style, then its own properties.
    RunLook look = styleLook(pendingParagraph_ ? pendingParagraph_->style : 0);
    if (pendingRun_) {
        if (pendingRun_->charStyle) {
            look = look.overlaidWith(styleLook(*pendingRun_->charStyle));
        }
        RunLook own = pendingRun_->look;
        if (pendingRun_->font && *pendingRun_->font < static_cast<int>(fonts_.size())) {
            own.family = fonts_[*pendingRun_->font];
        }
        look = look.overlaidWith(own);
    }
    QTextCharFormat format = look.format();
    if (!pendingHref_.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(pendingHref_);
    }
    out_.add(pending_, format);
    pending_.clear();
}

void TextWriter::add(const Placed& placed) {
    const char16_t code = placed.code;
    // Field marks: begin, separator (instruction ends, result starts), end.
    if (code == 0x13) {
        flush();
        if (fields_.size() < 64) {
            fields_.push_back({});
        }
        return;
    }
    if (code == 0x14 && !fields_.empty()) {
        flush();
        fields_.back().inResult = true;
        fields_.back().href = FieldInstructions::hyperlinkOf(fields_.back().instruction);
        return;
    }
    if (code == 0x15 && !fields_.empty()) {
        flush();
        fields_.pop_back();
        return;
    }
    if (!fields_.empty() && !fields_.back().inResult) {
        fields_.back().instruction.append(QChar(code));
        return;
    }
    const CharRun* run = runAt(runs_, placed.fc);
    if (run && (run->deleted || run->look.hidden.value_or(false))) {
        return;
    }
    const ParagraphRun* paragraph = runAt(paragraphs_, placed.fc);
    if (out_.paragraphEmpty() && pending_.isEmpty()) {
        QTextBlockFormat block;
        block.setHeadingLevel(styles_.headingLevel(paragraph ? paragraph->style : 0));
        out_.setParagraphFormat(block);
        if (paragraph && paragraph->list > 0 && code != 0x0D && code != 0x07) {
            flush();
            pendingRun_ = run;
            pendingParagraph_ = paragraph;
            pending_ = lists_.nextMarker(paragraph->list, paragraph->level);
        }
    }
    QString href;
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (!field->href.isEmpty()) {
            href = field->href;
            break;
        }
    }
    if (run != pendingRun_ || paragraph != pendingParagraph_ || href != pendingHref_) {
        flush();
        pendingRun_ = run;
        pendingParagraph_ = paragraph;
        pendingHref_ = href;
    }
    switch (code) {
        case 0x0D:  // paragraph end
        case 0x0C:  // page or section break
            flush();
            out_.endParagraph();
            return;
        case 0x07:  // end of a table cell or row: cells become paragraphs
            flush();
            if (!out_.paragraphEmpty()) {
                out_.endParagraph();
            }
            return;
        case 0x0B:
            pending_.append(QChar::LineSeparator);
            return;
        case 0x09:
            pending_.append(u'\t');
            return;
        case 0x1E:
            pending_.append(QChar(0x2011));
            return;
        case 0xA0:
            pending_.append(QChar::Nbsp);
            return;
        default:
            if (code >= 0x20) {
                pending_.append(QChar(code));
            }
            // Other control characters mark pictures, notes and drawn objects.
    }
}

/// The main text of a Word 97 to 2003 document through its piece table.
void readWord97(const Bytes& document, const Bytes& table, QTextDocument& text) {
    const uint32_t ccpText = document.u32(0x4C);
    const uint32_t fcClx = document.u32(0x1A2), lcbClx = document.u32(0x1A6);
    table.need(fcClx, lcbClx);
    std::size_t at = fcClx;
    const std::size_t end = fcClx + lcbClx;
    while (at < end && table.u8(at) == 0x01) {  // property modifiers come first
        at += 3 + table.u16(at + 1);
    }
    if (at >= end || table.u8(at) != 0x02) {
        throw ConvertError("This Word document is damaged: its text table can't be read");
    }
    const uint32_t lcb = table.u32(at + 1);
    const std::size_t plc = at + 5;
    table.need(plc, lcb);
    const std::size_t pieces = lcb >= 4 ? (lcb - 4) / 12 : 0;
    const std::vector<CharRun> runs =
        charRunsOf(document, table, document.u32(0xFA), document.u32(0xFE));
    const std::vector<ParagraphRun> paragraphs =
        paragraphRunsOf(document, table, document.u32(0x102), document.u32(0x106));
    const std::vector<QString> fonts = fontsOf(table, document.u32(0x112), document.u32(0x116));
    StyleSheet styles;
    styles.load(table, document.u32(0xA2), document.u32(0xA6));
    Lists lists;
    lists.load(table, document.u32(0x2E2), document.u32(0x2E6), document.u32(0x2EA),
               document.u32(0x2EE));
    TextWriter writer(text, runs, paragraphs, styles, fonts, lists);
    for (std::size_t i = 0; i < pieces; ++i) {
        const uint32_t cpStart = table.u32(plc + 4 * i);
        const uint32_t cpEnd = std::min(table.u32(plc + 4 * (i + 1)), ccpText);
        if (cpStart >= cpEnd) {
            continue;
        }
        const uint32_t fcRaw = table.u32(plc + 4 * (pieces + 1) + 8 * i + 2);
        const bool compressed = fcRaw & 0x40000000u;
        const uint32_t fc = compressed ? (fcRaw & 0x3FFFFFFFu) / 2 : fcRaw;
        const uint32_t count = cpEnd - cpStart;
        if (compressed) {
            const std::string_view bytes = document.view(fc, count);
            const QString decoded = CodePages::decode(bytes, 1252);
            for (uint32_t k = 0; k < count && k < decoded.size(); ++k) {
                // Control bytes keep their own value; the code page maps only text.
                const uint8_t raw = static_cast<uint8_t>(bytes[k]);
                writer.add({raw < 0x20 ? char16_t(raw) : decoded[k].unicode(), fc + k});
            }
        } else {
            document.need(fc, 2u * count);
            for (uint32_t k = 0; k < count; ++k) {
                writer.add({document.u16(fc + 2 * k), fc + 2 * k});
            }
        }
    }
    writer.finish();
}

/// The text of a Word 6 or 95 document: one run of 8-bit text, without its formatting.
void readWord6(const Bytes& document, QTextDocument& text) {
    const uint32_t fcMin = document.u32(0x18);
    const uint32_t ccpText = document.u32(0x34);
    const std::string_view bytes = document.view(fcMin, ccpText);
    const QString decoded = CodePages::decode(bytes, 1252);
    const std::vector<CharRun> noRuns;
    const std::vector<ParagraphRun> noParagraphs;
    const StyleSheet noStyles;
    const std::vector<QString> noFonts;
    Lists noLists;
    TextWriter writer(text, noRuns, noParagraphs, noStyles, noFonts, noLists);
    for (qsizetype k = 0; k < decoded.size() && k < static_cast<qsizetype>(bytes.size()); ++k) {
        const uint8_t raw = static_cast<uint8_t>(bytes[k]);
        writer.add({raw < 0x20 ? char16_t(raw) : decoded[k].unicode(), 0});
    }
    writer.finish();
}

}  // namespace

bool WordBinaryReader::looksLikeCompoundFile(std::string_view bytes) {
    return bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

void WordBinaryReader::read(std::string_view bytes, QTextDocument& text) {
    const Input input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                           static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError* rawError = nullptr;
    const Infile file(input ? gsf_infile_msole_new(input.get(), &rawError) : nullptr);
    const Error error(rawError);
    if (!file) {
        throw ConvertError("This Word document is damaged: its container can't be read");
    }
    const std::optional<std::string> wordDocument = streamOf(file.get(), "WordDocument");
    if (!wordDocument) {
        // Office keeps password-protected .docx files in a compound file too.
        if (Input(gsf_infile_child_by_name(file.get(), "EncryptedPackage"))) {
            throw ConvertError(locked);
        }
        throw ConvertError("This file holds no Word document");
    }
    const Bytes document(*wordDocument);
    const uint16_t ident = document.u16(0);
    const uint16_t nFib = document.u16(2);
    const uint16_t flags = document.u16(0x0A);
    if (flags & 0x0100) {
        throw ConvertError(locked);
    }
    if (ident == word6Ident || (ident == word97Ident && nFib < firstWord97Fib)) {
        readWord6(document, text);
        return;
    }
    if (ident != word97Ident) {
        throw ConvertError("This Word document is damaged: I can't find its text");
    }
    const std::optional<std::string> tableStream =
        streamOf(file.get(), (flags & 0x0200) ? "1Table" : "0Table");
    if (!tableStream) {
        throw ConvertError("This Word document is damaged: its text table is missing");
    }
    readWord97(document, Bytes(*tableStream), text);
}

}  // namespace kelvo
