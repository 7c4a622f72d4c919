/*
 * Finds the image bytes and the size in points for a picture in the text. The constructor builds
 * three lookups: blips_ by store index, pictureOfShape_ from shape id to that index, and anchors_
 * from character position to shape. floatingAt follows them from anchor to shape to blip; inlineAt
 * starts from a header in the Data stream and prefers an image stored beside it to the shared
 * store. Images are kept as views and data_ is a plain pointer, so the streams behind them must
 * outlive this object and what it returns.
 */
#include "DocPictures.h"

#include <algorithm>
#include <functional>

namespace kelvo::word {

namespace {

constexpr uint16_t drawingGroup = 0xF000;
constexpr uint16_t pictureStore = 0xF001;
constexpr uint16_t storeEntry = 0xF007;
constexpr uint16_t shapeContainer = 0xF004;
constexpr uint16_t shapeRecord = 0xF00A;
constexpr uint16_t shapeOptions = 0xF00B;
constexpr uint16_t firstBlip = 0xF018;
constexpr uint16_t lastBlip = 0xF117;
constexpr uint16_t emfBlip = 0xF01A;
constexpr uint16_t wmfBlip = 0xF01B;
constexpr uint16_t pictBlip = 0xF01C;
constexpr uint16_t pictureProperty = 0x0104;  // pib: the picture's index in the store
constexpr std::size_t recordHeader = 8;
constexpr std::size_t storeEntryFixed = 36;
constexpr std::size_t pictureHeaderBytes = 0x44;
constexpr std::size_t anchorBytes = 26;
// Nesting limit for readShapes, so that containers inside containers can't exhaust the stack.
constexpr int deepestRecords = 16;

// Little-endian and without a bounds check: the caller must know that at + 1 lies inside bytes.
// The casts through uint8_t keep a byte such as 0x80 from being sign-extended where char is
// signed.
uint16_t u16(std::string_view bytes, std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t u32(std::string_view bytes, std::size_t at) {
    // The cast comes before the shift because a uint16_t is promoted to int, which can't hold a
    // high half of 0x8000 or more shifted by 16.
    return u16(bytes, at) | static_cast<uint32_t>(u16(bytes, at + 2)) << 16;
}

/// Calls `each` with the type, instance and content of every record in `records`; stops at
/// one that does not fit.
void forEachRecord(std::string_view records,
                   const std::function<void(uint16_t, uint16_t, std::string_view)>& each) {
    std::size_t at = 0;
    while (at + recordHeader <= records.size()) {
        const uint16_t versionAndInstance = u16(records, at);
        const uint16_t type = u16(records, at + 2);
        const uint32_t length = u32(records, at + 4);
        // The loop condition keeps this subtraction from wrapping, whereas a sum of at and a huge
        // length could wrap where size_t has 32 bits.
        if (length > records.size() - at - recordHeader) {
            return;
        }
        // The low four bits are the version: 0x0052 passes on instance 5.
        each(type, versionAndInstance >> 4, records.substr(at + recordHeader, length));
        at += recordHeader + length;
    }
}

/// The PNG or JPEG inside a picture record, or the whole record for a vector picture.
std::optional<std::pair<std::string_view, bool>> imageOfBlip(uint16_t type,
                                                             std::string_view content) {
    if (type == emfBlip || type == wmfBlip || type == pictBlip) {
        return std::pair(content, true);
    }
    // npos is the largest size_t, so min keeps the earliest signature that occurs. Searching skips
    // the fields before the image without knowing their length; bytes after the image stay in the
    // view.
    std::size_t start = std::string_view::npos;
    for (const std::string_view signature :
         {std::string_view("\x89PNG\r\n\x1a\n", 8), std::string_view("\xFF\xD8\xFF", 3)}) {
        start = std::min(start, content.find(signature));
    }
    if (start == std::string_view::npos) {
        return std::nullopt;  // a DIB or TIFF: not kept
    }
    return std::pair(content.substr(start), false);
}

/// The picture index a shape's options name, 0 for none.
uint32_t pictureOf(std::string_view shape) {
    uint32_t pib = 0;
    forEachRecord(shape, [&](uint16_t type, uint16_t count, std::string_view options) {
        if (type != shapeOptions) {
            return;
        }
        // The instance of an options record is its number of 6-byte properties, a 16-bit id and
        // then a 32-bit value. The mask drops two flag bits, so 0x4104 still matches 0x0104. The
        // size test stops a count larger than the record holds.
        for (std::size_t i = 0; i < count && 6 * i + 6 <= options.size(); ++i) {
            if ((u16(options, 6 * i) & 0x3FFF) == pictureProperty) {
                pib = u32(options, 6 * i + 2);
            }
        }
    });
    return pib;
}

// The id is the key that ties anchors and inline shapes to pictureOfShape_; 0 when the shape holds
// no usable shape record.
uint32_t shapeIdOf(std::string_view shape) {
    uint32_t id = 0;
    forEachRecord(shape, [&](uint16_t type, uint16_t, std::string_view content) {
        if (type == shapeRecord && content.size() >= 4) {
            id = u32(content, 0);
        }
    });
    return id;
}

}  // namespace

Pictures::Pictures(const Bytes& document, const Bytes& table, const std::string* data)
    : data_(data) {
    // The drawing store and the drawings (fcDggInfo), then the floating anchors (PlcSpaMom).
    const uint32_t fc = document.u32(0x22A), lcb = document.u32(0x22E);
    // fc is tested first so that size() - fc can't wrap.
    if (lcb > 0 && fc <= table.size() && lcb <= table.size() - fc) {
        const std::string_view content = table.view(fc, lcb);
        std::size_t at = 0;
        if (content.size() >= recordHeader && u16(content, 2) == drawingGroup) {
            const uint32_t length =
                std::min<uint32_t>(u32(content, 4), content.size() - recordHeader);
            forEachRecord(content.substr(recordHeader, length),
                          [&](uint16_t type, uint16_t, std::string_view child) {
                              if (type == pictureStore) {
                                  readStore(child, document);
                              }
                          });
            // The drawings follow the group directly. Without a group, at stays 0 and they are
            // read from the start.
            at = recordHeader + length;
        }
        // Each drawing is one byte naming its story, then its records.
        while (at + 1 + recordHeader <= content.size()) {
            const std::string_view rest = content.substr(at + 1);
            const uint32_t length = u32(rest, 4);
            if (length > rest.size() - recordHeader) {
                break;
            }
            // The drawing's own header is passed along, since readShapes walks whole records and
            // descends into the drawing from there.
            readShapes(rest.substr(0, recordHeader + length), 0);
            at += 1 + recordHeader + length;
        }
    }
    const uint32_t fcSpa = document.u32(0x1DA), lcbSpa = document.u32(0x1DE);
    if (lcbSpa >= 4 && fcSpa <= table.size() && lcbSpa <= table.size() - fcSpa) {
        // count + 1 positions of 4 bytes come first, then count anchors of 26. For 64 bytes that
        // is (64 - 4) / 30 = 2 anchors, the first of them 12 bytes in.
        const std::size_t count = (lcbSpa - 4) / (4 + anchorBytes);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t anchor = fcSpa + 4 * (count + 1) + anchorBytes * i;
            const auto coordinate = [&](std::size_t offset) {
                return static_cast<int32_t>(table.u32(anchor + offset));
            };
            // The edges are signed twips: 1440 to 4320 is 2880 wide, or 144 points. A size that is
            // not positive is stored as it is, and floatingAt withholds it.
            const double width = coordinate(12) - coordinate(4);
            const double height = coordinate(16) - coordinate(8);
            anchors_[table.u32(fcSpa + 4 * i)] = {table.u32(anchor),
                                                  QSizeF(width / 20, height / 20)};
        }
    }
}

void Pictures::readStore(std::string_view store, const Bytes& document) {
    forEachRecord(store, [&](uint16_t type, uint16_t, std::string_view entry) {
        Blip blip;
        if (type == storeEntry && entry.size() >= storeEntryFixed) {
            const uint32_t size = u32(entry, 20);
            const uint32_t delay = u32(entry, 28);
            const std::size_t name = static_cast<uint8_t>(entry[33]);
            std::string_view record;
            // Bytes left after the fixed part and the name are the picture record itself;
            // otherwise the entry points to it by offset and size.
            if (entry.size() > storeEntryFixed + name) {
                record = entry.substr(storeEntryFixed + name);
            } else if (delay < document.size() && size <= document.size() - delay) {
                record = document.view(delay, size);  // kept in the WordDocument stream
            }
            if (record.size() >= recordHeader) {
                const uint16_t blipType = u16(record, 2);
                // A stated length beyond the record is cut to what is there, so a truncated
                // picture is still offered.
                const uint32_t length =
                    std::min<uint32_t>(u32(record, 4), record.size() - recordHeader);
                if (blipType >= firstBlip && blipType <= lastBlip) {
                    if (const auto image =
                            imageOfBlip(blipType, record.substr(recordHeader, length))) {
                        blip = {image->first, image->second};
                    }
                }
            }
        }
        blips_.push_back(blip);  // an entry that holds nothing keeps its index
    });
}

void Pictures::readShapes(std::string_view records, int depth) {
    if (depth > deepestRecords) {
        return;
    }
    forEachRecord(records, [&](uint16_t type, uint16_t, std::string_view content) {
        if (type == shapeContainer) {
            // A shape without a picture gets no entry, so a lookup by its id finds nothing rather
            // than index 0.
            const uint32_t pib = pictureOf(content);
            if (pib > 0) {
                pictureOfShape_[shapeIdOf(content)] = pib;
            }
        } else if (type >= 0xF002 && type <= 0xF005) {
            readShapes(content, depth + 1);  // drawings and shape groups
        }
    });
}

std::optional<Pictures::Found> Pictures::found(uint32_t pib, std::optional<QSizeF> points) const {
    // Indexes count from 1, so 3 names blips_[2].
    if (pib < 1 || pib > blips_.size()) {
        return std::nullopt;
    }
    const Blip& blip = blips_[pib - 1];
    if (blip.bytes.empty()) {
        return std::nullopt;
    }
    return Found{blip.vector ? std::string_view() : blip.bytes, blip.vector, points};
}

std::optional<Pictures::Found> Pictures::inlineAt(uint32_t offset) const {
    if (!data_ || offset > data_->size() || data_->size() - offset < pictureHeaderBytes) {
        return std::nullopt;
    }
    const std::string_view data(*data_);
    const uint32_t length = u32(data, offset);
    const uint16_t header = u16(data, offset + 4);
    // length counts from the header's start. It must cover the fixed header because the size
    // fields below, up to byte 0x23, are read unchecked.
    if (length < pictureHeaderBytes || length > data.size() - offset || header > length) {
        return std::nullopt;
    }
    const std::string_view picture = data.substr(offset, length);
    // The size wanted, in twips, and the scale applied to it in thousandths.
    const double width = u16(picture, 0x1C) * std::max<int>(1, u16(picture, 0x20)) / 1000.0;
    const double height = u16(picture, 0x1E) * std::max<int>(1, u16(picture, 0x22)) / 1000.0;
    // A width of 2880 twips at scale 500 is 1440 twips, or 72 points. If either side comes out as
    // zero, no size is given.
    const std::optional<QSizeF> points =
        width > 0 && height > 0 ? std::optional(QSizeF(width / 20, height / 20)) : std::nullopt;
    std::size_t at = header;
    if (u16(picture, 6) == 0x66 && at < picture.size()) {
        at += 1 + static_cast<uint8_t>(picture[at]);  // the picture's name
    }
    // substr throws when it starts past the end, so a name length that overruns the picture is
    // refused here.
    if (at > picture.size()) {
        return std::nullopt;
    }
    // The shape, then the store entries that hold its picture (or a shape of the drawing
    // store that names it).
    std::optional<Found> inside;
    uint32_t pib = 0;
    forEachRecord(picture.substr(at), [&](uint16_t type, uint16_t, std::string_view content) {
        if (type == shapeContainer) {
            pib = pictureOf(content);
            // A shape that names no picture itself may be known by its id from the drawings read
            // in the constructor.
            if (pib == 0) {
                const auto known = pictureOfShape_.find(shapeIdOf(content));
                pib = known != pictureOfShape_.end() ? known->second : 0;
            }
        } else if (type == storeEntry && !inside && content.size() >= storeEntryFixed) {
            const std::size_t name = static_cast<uint8_t>(content[33]);
            // Room for a record header and at least one byte more, so the reads at 2 and 4 stay
            // inside. An entry that yields no image leaves inside empty, and a later one may still
            // fill it.
            if (content.size() > storeEntryFixed + name + recordHeader) {
                const std::string_view record = content.substr(storeEntryFixed + name);
                const uint16_t blipType = u16(record, 2);
                const uint32_t length =
                    std::min<uint32_t>(u32(record, 4), record.size() - recordHeader);
                if (const auto image = imageOfBlip(blipType, record.substr(recordHeader, length))) {
                    inside = Found{image->second ? std::string_view() : image->first, image->second,
                                   points};
                }
            }
        }
    });
    // The embedded image comes first; the index into the shared store counts when no entry here
    // gave one.
    if (inside) {
        return inside;
    }
    // Once an index is known the store's answer is final: an unusable blip gives nothing, and the
    // raw search below is not tried.
    if (pib > 0) {
        return found(pib, points);
    }
    // A picture stored whole after its header, as older Word versions write it.
    if (const auto image = imageOfBlip(0, picture.substr(at))) {
        // Type 0 is none of the vector types, so the match came from a PNG or JPEG signature.
        return Found{image->first, false, points};
    }
    return std::nullopt;
}

// Goes from position to shape id to picture index, and a gap at any step gives nothing. A picture
// whose anchor has no positive size is still returned, without a size.
std::optional<Pictures::Found> Pictures::floatingAt(uint32_t cp) const {
    const auto anchor = anchors_.find(cp);
    if (anchor == anchors_.end()) {
        return std::nullopt;
    }
    const auto pib = pictureOfShape_.find(anchor->second.shape);
    if (pib == pictureOfShape_.end()) {
        return std::nullopt;
    }
    const QSizeF size = anchor->second.points;
    return found(pib->second,
                 size.width() > 0 && size.height() > 0 ? std::optional(size) : std::nullopt);
}

}  // namespace kelvo::word
