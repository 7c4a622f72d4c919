#pragma once

// A document whose sections have pages of their own (paper, margins, headers) cut into one
// text per section, each printed on its own page; each section takes the footnotes it cites.

#include <QTextDocument>
#include <memory>
#include <vector>

namespace kelvo::SectionTexts {

/// The sections of `text` that PageFrame's sectionStart marks, each a text of its own with its
/// section's frame, whose pictures are `text`'s resources (so `text` must outlive them); empty
/// when the text has one page throughout. `text` is only read.
std::vector<std::unique_ptr<QTextDocument>> cut(QTextDocument& text);

}  // namespace kelvo::SectionTexts
