#pragma once

#include <poppler.h>

#include <QTextCursor>

namespace kelvo {

/// Inserts the page's text at `cursor`, each run in its font, size, traits and colour.
/// Returns the number of UTF-16 code units inserted, or -1 when the page yields no text.
int insertStyledText(PopplerPage& page, QTextCursor& cursor);

}  // namespace kelvo
