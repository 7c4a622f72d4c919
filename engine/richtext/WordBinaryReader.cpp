#include "WordBinaryReader.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <QColor>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "../core/ConvertError.h"
#include "CodePages.h"
#include "FieldInstructions.h"
#include "RichLimits.h"
#include "RunLook.h"
#include "StyledTextBuilder.h"

namespace kelvo {

namespace {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
using Input = std::unique_ptr<GsfInput, Unref>;
using Infile = std::unique_ptr<GsfInfile, Unref>;
struct FreeError {
    void operator()(GError* error) const { g_error_free(error); }
};

const char* const damaged = "This Word document is damaged: it ends before its text does";
const char* const locked = "This document is locked with a password";

constexpr uint16_t word97Ident = 0xA5EC;
constexpr uint16_t word6Ident = 0xA5DC;
constexpr uint16_t firstWord97Fib = 193;
constexpr std::size_t pageBytes = 512;

/// Little-endian reads that refuse to go past the end.
class Bytes {
  public:
    explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    uint8_t u8(std::size_t at) const {
        need(at, 1);
        return static_cast<uint8_t>(bytes_[at]);
    }
    uint16_t u16(std::size_t at) const { return static_cast<uint16_t>(u8(at) | u8(at + 1) << 8); }
    uint32_t u32(std::size_t at) const {
        return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
    }
    void need(std::size_t at, std::size_t length) const {
        if (at > bytes_.size() || length > bytes_.size() - at) {
            throw ConvertError(damaged);
        }
    }
    std::string_view view(std::size_t at, std::size_t length) const {
        need(at, length);
        return std::string_view(bytes_).substr(at, length);
    }

  private:
    const std::string& bytes_;
};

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
        throw ConvertError(damaged);
    }
    return bytes;
}

/// Character properties stated by one run of a character property page.
struct CharRun {
    uint32_t start = 0;
    uint32_t end = 0;
    RunLook look;
    std::optional<int> font;
    bool deleted = false;
};

// The sixteen colours of sprmCIco, index 0 being automatic.
const QRgb icoColours[] = {0x000000, 0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                           0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                           0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};

/// Applies the character sprms of `grpprl` to `run`.
void applySprms(std::string_view grpprl, CharRun& run) {
    std::size_t at = 0;
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(grpprl[i]); };
    while (at + 2 <= grpprl.size()) {
        const uint16_t sprm = static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
        at += 2;
        std::size_t length = 0;
        switch (sprm >> 13) {
            case 0:
            case 1:
                length = 1;
                break;
            case 2:
            case 4:
            case 5:
                length = 2;
                break;
            case 3:
                length = 4;
                break;
            case 7:
                length = 3;
                break;
            default:
                if (at >= grpprl.size()) {
                    return;
                }
                length = byte(at) + 1u;  // the size byte, then the operand
                break;
        }
        if (at + length > grpprl.size()) {
            return;
        }
        const uint8_t b0 = byte(at);
        const uint16_t w0 =
            length >= 2 ? static_cast<uint16_t>(b0 | byte(at + 1) << 8) : static_cast<uint16_t>(b0);
        // Toggles: 0 off, 1 on, 0x80 as the style, 0x81 the opposite of the style.
        const bool on = b0 == 1 || b0 == 0x81;
        switch (sprm) {
            case 0x0835:
                run.look.bold = on;
                break;
            case 0x0836:
                run.look.italic = on;
                break;
            case 0x0837:
            case 0x2A53:
                run.look.strikeOut = on;
                break;
            case 0x083C:
                run.look.hidden = on;
                break;
            case 0x0800:
                run.deleted = on;
                break;
            case 0x2A3E:
                run.look.underline = b0 != 0;
                break;
            case 0x4A43:
                if (w0 > 0 && w0 <= 3276) {
                    run.look.pointSize = w0 / 2.0;
                }
                break;
            case 0x4A4F:
                run.font = w0;
                break;
            case 0x2A42:
                if (b0 == 0) {
                    run.look.colour = QColor();
                } else if (b0 < std::size(icoColours)) {
                    run.look.colour = QColor(icoColours[b0]);
                }
                break;
            case 0x6870:
                if ((byte(at + 3) & 0xFF) == 0xFF) {
                    run.look.colour = QColor();  // automatic
                } else {
                    run.look.colour = QColor(b0, byte(at + 1), byte(at + 2));
                }
                break;
            default:
                break;
        }
        at += length;
    }
}

/// The character runs of the document, ordered by their file offset.
std::vector<CharRun> charRunsOf(const Bytes& document, const Bytes& table, uint32_t fcPlc,
                                uint32_t lcbPlc) {
    std::vector<CharRun> runs;
    if (lcbPlc < 4) {
        return runs;
    }
    table.need(fcPlc, lcbPlc);
    const std::size_t count = (lcbPlc - 4) / 8;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t page =
            (table.u32(fcPlc + 4 * (count + 1) + 4 * i) & 0x3FFFFF) * pageBytes;
        if (page + pageBytes > document.size()) {
            continue;  // a page beyond the stream: its runs keep the plain look
        }
        const std::size_t crun = document.u8(page + pageBytes - 1);
        if (4 * (crun + 1) + crun > pageBytes - 1) {
            continue;
        }
        for (std::size_t r = 0; r < crun; ++r) {
            CharRun run;
            run.start = document.u32(page + 4 * r);
            run.end = document.u32(page + 4 * (r + 1));
            const std::size_t offset = document.u8(page + 4 * (crun + 1) + r) * 2u;
            if (offset != 0 && offset < pageBytes - 1) {
                const std::size_t cb = document.u8(page + offset);
                if (offset + 1 + cb <= pageBytes) {
                    applySprms(document.view(page + offset + 1, cb), run);
                }
            }
            runs.push_back(std::move(run));
        }
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const CharRun& a, const CharRun& b) { return a.start < b.start; });
    return runs;
}

/// Font names of the font table, by index.
std::vector<QString> fontsOf(const Bytes& table, uint32_t fc, uint32_t lcb) {
    std::vector<QString> fonts;
    if (lcb < 4) {
        return fonts;
    }
    table.need(fc, lcb);
    const std::size_t end = fc + lcb;
    const std::size_t count = table.u16(fc);
    std::size_t at = fc + 4;
    for (std::size_t i = 0; i < count && at < end; ++i) {
        const std::size_t length = table.u8(at) + 1u;
        QString name;
        for (std::size_t c = at + 40; c + 1 < std::min(at + length, end); c += 2) {
            const char16_t code = table.u16(c);
            if (code == 0) {
                break;
            }
            name.append(QChar(code));
        }
        fonts.push_back(name);
        at += length;
    }
    return fonts;
}

/// One character of the main text with where it lies in the WordDocument stream.
struct Placed {
    char16_t code;
    uint32_t fc;
};

class TextWriter {
  public:
    TextWriter(QTextDocument& text, const std::vector<CharRun>& runs,
               const std::vector<QString>& fonts)
        : out_(text), runs_(runs), fonts_(fonts) {}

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

    const CharRun* runAt(uint32_t fc) const;
    void flush();

    StyledTextBuilder out_;
    const std::vector<CharRun>& runs_;
    const std::vector<QString>& fonts_;
    std::vector<Field> fields_;
    QString pending_;
    const CharRun* pendingRun_ = nullptr;
    QString pendingHref_;
};

const CharRun* TextWriter::runAt(uint32_t fc) const {
    auto after = std::upper_bound(runs_.begin(), runs_.end(), fc,
                                  [](uint32_t at, const CharRun& run) { return at < run.start; });
    if (after == runs_.begin()) {
        return nullptr;
    }
    --after;
    return fc < after->end ? &*after : nullptr;
}

void TextWriter::flush() {
    if (pending_.isEmpty()) {
        return;
    }
    QTextCharFormat format;
    if (pendingRun_) {
        RunLook look = pendingRun_->look;
        if (pendingRun_->font && *pendingRun_->font < static_cast<int>(fonts_.size())) {
            look.family = fonts_[*pendingRun_->font];
        }
        format = look.format();
    }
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
    const CharRun* run = runAt(placed.fc);
    if (run && (run->deleted || run->look.hidden.value_or(false))) {
        return;
    }
    QString href;
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (!field->href.isEmpty()) {
            href = field->href;
            break;
        }
    }
    if (run != pendingRun_ || href != pendingHref_) {
        flush();
        pendingRun_ = run;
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
    const std::vector<QString> fonts = fontsOf(table, document.u32(0x112), document.u32(0x116));
    TextWriter writer(text, runs, fonts);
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
    const std::vector<QString> noFonts;
    TextWriter writer(text, noRuns, noFonts);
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
    const std::unique_ptr<GError, FreeError> error(rawError);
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
