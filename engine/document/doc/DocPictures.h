#pragma once

// The pictures of a legacy Word document: inline ones through their headers in the Data
// stream, floating ones through their anchors, both to the pictures kept in the document's
// drawing store (OfficeArt records).

#include <QSizeF>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DocBytes.h"

namespace kelvo::word {

class Pictures {
  public:
    struct Found {
        std::string_view bytes;  ///< the PNG or JPEG; empty for a vector picture
        bool vector = false;     ///< EMF, WMF or PICT, which are not drawn
        std::optional<QSizeF> points;
    };

    /// Reads the drawing store and the floating anchors; missing or damaged parts leave
    /// their pictures out.
    Pictures(const Bytes& document, const Bytes& table, const std::string* data);

    /// The picture whose header is at `offset` in the Data stream.
    std::optional<Found> inlineAt(uint32_t offset) const;
    /// The floating picture anchored at character position `cp` of the main text.
    std::optional<Found> floatingAt(uint32_t cp) const;

  private:
    struct Blip {
        std::string_view bytes;
        bool vector = false;
    };
    struct Anchor {
        uint32_t shape;
        QSizeF points;
    };

    void readStore(std::string_view store, const Bytes& document);
    void readShapes(std::string_view records, int depth);
    std::optional<Found> found(uint32_t pib, std::optional<QSizeF> points) const;

    std::vector<Blip> blips_;  // by picture index less one
    std::map<uint32_t, uint32_t> pictureOfShape_;
    std::map<uint32_t, Anchor> anchors_;  // by character position
    const std::string* data_;
};

}  // namespace kelvo::word
