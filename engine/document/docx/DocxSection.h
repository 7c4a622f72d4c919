#pragma once

// A Word section's page: paper, margins, and the relationships of its default, first-page and
// even-page headers and footers (w:sectPr).

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/SectionColumns.h"

namespace kelvo {

struct DocxSection {
    std::optional<QSizeF> paper;       ///< points
    std::optional<QMarginsF> margins;  ///< points
    QString headerId;                  ///< relationship id, empty for none
    QString footerId;
    bool ownFirstPage = false;  ///< w:titlePg: the first page takes the "first" ones
    QString firstHeaderId;
    QString firstFooterId;
    QString evenHeaderId;  ///< used where the settings ask for even pages of their own
    QString evenFooterId;
    bool startsNewPage = true;        ///< false for a continuous section break
    SectionColumns::Columns columns;  ///< w:cols

    /// The width between the margins, in points.
    double columnWidth(double fallback) const;
};

/// Reads the w:sectPr element the reader stands on.
DocxSection readSection(SafeXmlReader& reader);

}  // namespace kelvo
