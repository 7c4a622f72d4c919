#pragma once

// The size and description of a picture in a Word document, from DrawingML (wp:extent,
// wp:docPr) and VML (v:shape's style).

#include <QSizeF>
#include <QString>

#include "engine/document/io/SafeXmlReader.h"

namespace kelvo::DocxPictures {

/// The size a wp:extent element gives, in points; empty when it gives none.
QSizeF extentOf(const SafeXmlReader& reader);

/// The description of a wp:docPr element: its alternative text, else its title.
QString descriptionOf(const SafeXmlReader& reader);

/// The size the CSS-like style of a v:shape element gives, in points; empty when none.
QSizeF shapeSizeOf(const SafeXmlReader& reader);

}  // namespace kelvo::DocxPictures
