#pragma once

// The space after a paragraph that ends its page at a forced page break.

#include <QTextDocument>

namespace kelvo::BreakSpacing {

/// In `text`: drops the space after every paragraph that a forced page break follows (the
/// next paragraph breaks before, or this one breaks after). Word processors leave that space
/// at the foot of its page, where nothing shows; Qt's layout carries it over to the top of
/// the next page, as an empty gap above its first line.
void dropBeforeBreaks(QTextDocument& text);

}  // namespace kelvo::BreakSpacing
