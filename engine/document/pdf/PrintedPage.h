#pragma once

// The page a document is printed on: the paper and margins it states, else the A4 page.

#include <QMarginsF>
#include <QSizeF>

#include "engine/document/model/PageFrame.h"

namespace kelvo {

struct PrintedPage {
    QSizeF paper;       ///< in points
    QMarginsF margins;  ///< in points, around the body text

    /// The paper and margins of `frame` where it states them and they leave room for text,
    /// else those of PageSetup.
    static PrintedPage of(const PageFrame& frame);

    /// The body's column, in points.
    QSizeF column() const;
};

}  // namespace kelvo
