#pragma once

// Headings kept on the page of the text they head.

#include <QTextDocument>

namespace kelvo::KeptHeadings {

/// In `text`, laid out with its page size set: starts a new page before every heading (or
/// run of headings one after the other) that ends a page while what follows it begins on the
/// next, as word processors keep headings with the next paragraph. A heading that already
/// starts its page stays where it is.
void keepWithNext(QTextDocument& text);

}  // namespace kelvo::KeptHeadings
