/*
 * Decodes the formatting of a legacy Word document into character and paragraph runs. A bin table
 * in the table stream leads to 512-byte property pages in the WordDocument stream; each page lists
 * runs by file offset and points to their property lists, which forEachSprm cuts into codes and
 * operands for the apply functions to store in the run. Properties are applied in stored order, so
 * a later one overrides an earlier one, and unknown codes are passed over. A bin table outside its
 * stream throws, while an unusable page or property list is skipped.
 */
#include "DocFormatting.h"

#include <QColor>

namespace kelvo::word {

namespace {

// Bin tables give page numbers, not offsets, so this size also turns a number into a place in the
// stream.
constexpr std::size_t pageBytes = 512;

// The sixteen colours of sprmCIco, index 0 being automatic.
const QRgb icoColours[] = {0x000000, 0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                           0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                           0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};

}  // namespace

// Walks a property list of two-byte little-endian codes, each followed by its operand. The bytes
// 35 08 01 give code 0x0835 and a one-byte operand, 01, which applyCharSprms reads as bold on.
// Each operand is a view into `grpprl`, valid only as long as the bytes behind it.
void forEachSprm(std::string_view grpprl,
                 const std::function<void(uint16_t sprm, std::string_view operand)>& each) {
    std::size_t at = 0;
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(grpprl[i]); };
    // A single byte left at the end can't hold a code and is ignored.
    while (at + 2 <= grpprl.size()) {
        const uint16_t sprm = static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
        at += 2;
        std::size_t length = 0;
        // The top three bits of a code tell its operand's size: 0x4A43 gives 2, so two bytes. Only
        // 6 reaches the default, where the operand states its own size.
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
                if (at >= grpprl.size() || sprm == 0xC615) {
                    return;  // sized in a way of its own; what follows it is not needed
                }
                if (sprm == 0xD608) {
                    // A table definition counts its size in two bytes, itself less one.
                    if (at + 2 > grpprl.size()) {
                        return;
                    }
                    // A stored 10 gives a length of 11: the two size bytes and nine bytes of
                    // content.
                    length = static_cast<std::size_t>(byte(at) | byte(at + 1) << 8) + 1u;
                    break;
                }
                length = byte(at) + 1u;  // the size byte, then the operand
                break;
        }
        // An operand that runs past the list ends the walk, since no later code could be located;
        // properties already passed on stay applied.
        if (at + length > grpprl.size()) {
            return;
        }
        // Operands that state their own size still include those size bytes, so the table cases
        // count their positions from there.
        each(sprm, grpprl.substr(at, length));
        at += length;
    }
}

void applyCharSprms(std::string_view grpprl, CharRun& run) {
    forEachSprm(grpprl, [&](uint16_t sprm, std::string_view operand) {
        const auto byte = [&](std::size_t i) {
            // A byte beyond the operand reads as zero. The word below is built for every code,
            // also for those with a one-byte operand.
            return i < operand.size() ? static_cast<uint8_t>(operand[i]) : uint8_t(0);
        };
        const uint8_t b0 = byte(0);
        const uint16_t w0 = static_cast<uint16_t>(b0 | byte(1) << 8);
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
                // The size is in half points: 24 gives 12 points. Zero or anything above 3276 is
                // ignored and the earlier size stays.
                if (w0 > 0 && w0 <= 3276) {
                    run.look.pointSize = w0 / 2.0;
                }
                break;
            case 0x4A4F:
                run.font = w0;
                break;
            case 0x4A30:
                run.charStyle = w0;
                break;
            case 0x0806:  // sprmCFData
                run.fieldData = on;
                break;
            case 0x6A03:  // sprmCPicLocation
                run.pictureAt = static_cast<uint32_t>(w0 | byte(2) << 16 | byte(3) << 24);
                break;
            case 0x2A48:  // sprmCIss: 1 superscript, 2 subscript
                run.look.verticalAlignment = b0 == 1   ? QTextCharFormat::AlignSuperScript
                                             : b0 == 2 ? QTextCharFormat::AlignSubScript
                                                       : QTextCharFormat::AlignNormal;
                break;
            case 0x2A42:
                // An invalid QColor stands for the automatic colour, so the table's entry 0 is
                // never used. Index 6 gives red, and an index past the table leaves the colour as
                // it was.
                if (b0 == 0) {
                    run.look.colour = QColor();
                } else if (b0 < std::size(icoColours)) {
                    run.look.colour = QColor(icoColours[b0]);
                }
                break;
            case 0x6870:
                // The bytes are red, green, blue and a marker, so FF 00 00 00 is pure red.
                if (byte(3) == 0xFF) {
                    run.look.colour = QColor();  // automatic
                } else {
                    run.look.colour = QColor(b0, byte(1), byte(2));
                }
                break;
            default:
                break;
        }
    });
}

namespace {

/// The cells of a table definition (sprmTDefTable): the count, the cell edges, then one
/// 20-byte cell description each.
std::vector<RowCell> rowCellsOf(std::string_view operand) {
    constexpr std::size_t cellBytes = 20;
    std::vector<RowCell> cells;
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(operand[i]); };
    if (operand.size() < 3) {
        return cells;
    }
    // The count follows the two size bytes.
    const std::size_t count = byte(2);
    const std::size_t edges = 3;
    // Neighbouring cells share an edge, so there is one edge more than cells: with two cells the
    // edges fill bytes 3 to 8 and the descriptions start at 9.
    const std::size_t descriptions = edges + 2 * (count + 1);
    // Without all its edges the row yields no cells, whereas missing descriptions, checked in the
    // loop, only cost a cell its merge flags.
    if (descriptions > operand.size()) {
        return cells;
    }
    for (std::size_t i = 0; i < count; ++i) {
        RowCell cell;
        // Edges are signed, as a cell may start left of the origin.
        cell.left = static_cast<int16_t>(byte(edges + 2 * i) | byte(edges + 2 * i + 1) << 8);
        cell.right = static_cast<int16_t>(byte(edges + 2 * i + 2) | byte(edges + 2 * i + 3) << 8);
        const std::size_t at = descriptions + cellBytes * i;
        if (at + 2 <= operand.size()) {
            const uint16_t flags = static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
            cell.mergedIntoLeft = flags & 0x0002;
            // Bit 0x0020 marks a cell in a vertical merge and 0x0040 its first cell: 0x0060 starts
            // one, 0x0020 alone continues the cell above.
            cell.mergedIntoAbove = (flags & 0x0020) && !(flags & 0x0040);
            cell.startsVerticalMerge = (flags & 0x0020) && (flags & 0x0040);
        }
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

// Lays the properties of `over` on top of `into`; a value that `over` leaves unset keeps what
// `into` had. The style number and the table fields are not carried over.
void overlayParagraph(ParagraphRun& into, const ParagraphRun& over) {
    const auto take = [](auto& to, const auto& from) {
        if (from) {
            to = from;
        }
    };
    take(into.alignment, over.alignment);
    take(into.left, over.left);
    take(into.right, over.right);
    take(into.firstLine, over.firstLine);
    take(into.before, over.before);
    take(into.after, over.after);
    take(into.lineSpacing, over.lineSpacing);
    // The level has meaning only within its list, so the two move together.
    if (over.list > 0) {
        into.list = over.list;
        into.level = over.level;
    }
    // A page break can only be added by the overlay, not taken away.
    into.pageBreakBefore = into.pageBreakBefore || over.pageBreakBefore;
}

void applyParagraphSprms(std::string_view grpprl, ParagraphRun& run) {
    // Collected apart from the cells, because the shading and the table definition are separate
    // properties that may come in either order; they are joined after the walk.
    std::vector<std::optional<QColor>> shading;
    forEachSprm(grpprl, [&](uint16_t sprm, std::string_view operand) {
        const auto byte = [&](std::size_t i) {
            return i < operand.size() ? static_cast<uint8_t>(operand[i]) : uint8_t(0);
        };
        const int16_t signedWord = static_cast<int16_t>(byte(0) | byte(1) << 8);
        switch (sprm) {
            case 0x460B:  // sprmPIlfo
                run.list = byte(0) | byte(1) << 8;
                break;
            case 0x260A:  // sprmPIlvl
                // Levels run from 0 to 8, so a larger value becomes the deepest.
                run.level = std::min<int>(byte(0), 8);
                break;
            case 0x2416:  // sprmPFInTable
                run.inTable = byte(0) != 0;
                break;
            case 0x2417:  // sprmPFTtp
                run.rowEnd = byte(0) != 0;
                break;
            case 0x6649:  // sprmPItap
                // The stored word can reach 65535; the cap keeps a damaged value from claiming
                // such a nesting.
                run.tableDepth = std::clamp<int>(byte(0) | byte(1) << 8, 0, 64);
                break;
            case 0x244C:  // sprmPFInnerTtp
                run.innerRowEnd = byte(0) != 0;
                break;
            case 0x2407:  // sprmPFPageBreakBefore
                run.pageBreakBefore = byte(0) != 0;
                break;
            case 0x2403:  // sprmPJc80
            case 0x2461:  // sprmPJc
                run.alignment = byte(0) == 1                   ? Qt::AlignHCenter
                                : byte(0) == 2                 ? Qt::AlignRight
                                : byte(0) == 3 || byte(0) == 4 ? Qt::AlignJustify
                                                               : Qt::AlignLeft;
                break;
            case 0x840F:  // sprmPDxaLeft80
            case 0x845E:  // sprmPDxaLeft
                run.left = signedWord;
                break;
            case 0x840E:  // sprmPDxaRight80
            case 0x845D:  // sprmPDxaRight
                run.right = signedWord;
                break;
            case 0x8411:  // sprmPDxaLeft180
            case 0x8460:  // sprmPDxaLeft1
                run.firstLine = signedWord;
                break;
            case 0xA413:  // sprmPDyaBefore
                // Spacing is unsigned: the cast brings back values from 32768 up, which signedWord
                // holds as negative.
                run.before = static_cast<uint16_t>(signedWord);
                break;
            case 0xA414:  // sprmPDyaAfter
                run.after = static_cast<uint16_t>(signedWord);
                break;
            case 0x6412:  // sprmPDyaLine: the spacing, then whether it is a multiple
                // The bytes F0 00 01 00 give a spacing of 240 that is a multiple.
                run.lineSpacing = ParagraphRun::LineSpacing{signedWord, byte(2) != 0};
                break;
            case 0xD608:  // sprmTDefTable
                run.cells = rowCellsOf(operand);
                break;
            case 0xD612: {  // sprmTDefTableShd: a size byte, then ten bytes a cell
                constexpr std::size_t shadingBytes = 10;
                shading.clear();
                // Starts past the size byte; an incomplete entry at the end is dropped.
                for (std::size_t at = 1; at + shadingBytes <= operand.size(); at += shadingBytes) {
                    // The background colour as red, green, blue and an "automatic" byte.
                    if (byte(at + 7) == 0xFF) {
                        shading.push_back(std::nullopt);
                    } else {
                        shading.push_back(QColor(byte(at + 4), byte(at + 5), byte(at + 6)));
                    }
                }
                break;
            }
            default:
                break;
        }
    });
    // The two lists may differ in length: cells without an entry stay unshaded and surplus entries
    // are ignored.
    for (std::size_t i = 0; i < run.cells.size() && i < shading.size(); ++i) {
        run.cells[i].shading = shading[i];
    }
}

/// Calls `each` with the offset of every property page that the bin table at `fcPlc` in the
/// table stream lists and that lies inside the WordDocument stream, and the page's run count.
/// A page beyond the stream is left out: its runs keep the plain look.
void forEachPage(const Bytes& document, const Bytes& table, uint32_t fcPlc, uint32_t lcbPlc,
                 const std::function<void(std::size_t page, std::size_t runs)>& each) {
    if (lcbPlc < 4) {
        return;
    }
    // Throws before any page is visited and keeps the reads below inside the table.
    table.need(fcPlc, lcbPlc);
    // The table holds count + 1 file offsets, then count page numbers, four bytes each: 20 bytes
    // make two pages, whose numbers start at byte 12.
    const std::size_t count = (lcbPlc - 4) / 8;
    for (std::size_t i = 0; i < count; ++i) {
        // The low 22 bits are the page number: page 5 starts at byte 2560. The table's own file
        // offsets aren't needed, as each page repeats those of its runs.
        const std::size_t page =
            (table.u32(fcPlc + 4 * (count + 1) + 4 * i) & 0x3FFFFF) * pageBytes;
        if (page + pageBytes <= document.size()) {
            // The last byte of a page holds its run count.
            each(page, document.u8(page + pageBytes - 1));
        }
    }
}

/// The character runs of the document, ordered by their file offset.
std::vector<CharRun> charRunsOf(const Bytes& document, const Bytes& table, uint32_t fcPlc,
                                uint32_t lcbPlc) {
    std::vector<CharRun> runs;
    forEachPage(document, table, fcPlc, lcbPlc, [&](std::size_t page, std::size_t crun) {
        // The run offsets and one byte for each run must end before the count byte, which allows
        // at most 101 runs; a page claiming more is skipped whole.
        if (4 * (crun + 1) + crun > pageBytes - 1) {
            return;
        }
        for (std::size_t r = 0; r < crun; ++r) {
            CharRun run;
            run.start = document.u32(page + 4 * r);
            run.end = document.u32(page + 4 * (r + 1));
            // The byte counts words from the start of the page, so 0x80 means byte 256. Zero means
            // the run has no properties of its own.
            const std::size_t offset = std::size_t{document.u8(page + 4 * (crun + 1) + r)} * 2;
            if (offset != 0 && offset < pageBytes - 1) {
                const std::size_t cb = document.u8(page + offset);
                if (offset + 1 + cb <= pageBytes) {
                    applyCharSprms(document.view(page + offset + 1, cb), run);
                }
            }
            // Added even when its properties were absent or unusable, so its stretch of text is
            // still covered, in the default look.
            runs.push_back(std::move(run));
        }
    });
    // Pages may be listed out of order; runs with the same start keep the order in which they were
    // read.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const CharRun& a, const CharRun& b) { return a.start < b.start; });
    return runs;
}

/// The paragraph styles of the document's paragraphs, ordered by their file offset.
std::vector<ParagraphRun> paragraphRunsOf(const Bytes& document, const Bytes& table, uint32_t fcPlc,
                                          uint32_t lcbPlc) {
    std::vector<ParagraphRun> runs;
    forEachPage(document, table, fcPlc, lcbPlc, [&](std::size_t page, std::size_t cpara) {
        // Each paragraph has a 13-byte entry after the offsets, of which only the first byte is
        // used here. At most 29 paragraphs fit before the count byte.
        if (4 * (cpara + 1) + 13 * cpara > pageBytes - 1) {
            return;
        }
        for (std::size_t r = 0; r < cpara; ++r) {
            ParagraphRun run{document.u32(page + 4 * r), document.u32(page + 4 * (r + 1)), 0};
            const std::size_t offset =
                std::size_t{document.u8(page + 4 * (cpara + 1) + 13 * r)} * 2;
            if (offset != 0 && offset + 2 < pageBytes) {
                const std::size_t cb = document.u8(page + offset);
                // A zero size byte is followed by the size in words; any other counts words
                // less one byte.
                const std::size_t start = page + offset + (cb == 0 ? 2 : 1);
                // A size byte of 5 gives 9 bytes right after it; a zero followed by 5 gives 10
                // bytes after both.
                const std::size_t length =
                    cb == 0 ? std::size_t{2} * document.u8(page + offset + 1) : 2 * cb - 1;
                // Two bytes are the least that can hold the style number, and this also keeps
                // length - 2 below from wrapping round.
                if (length >= 2 && start + length <= page + pageBytes) {
                    run.style = document.u16(start);
                    // The properties follow the style number. A paragraph that never gets here
                    // keeps style 0.
                    applyParagraphSprms(document.view(start + 2, length - 2), run);
                }
            }
            runs.push_back(run);
        }
    });
    std::stable_sort(runs.begin(), runs.end(), [](const ParagraphRun& a, const ParagraphRun& b) {
        return a.start < b.start;
    });
    return runs;
}

}  // namespace kelvo::word
