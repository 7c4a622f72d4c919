#pragma once

// Sections printed in columns (Word's w:cols, OpenDocument's style:columns, RTF's \cols),
// kept on the format of every paragraph of the section outside tables; Qt lays text out in
// one column, so the printer sets such a run of paragraphs in columns itself.

#include <QTextDocument>
#include <QTextFormat>
#include <vector>

namespace kelvo::SectionColumns {

/// The number of columns the paragraph's section has (int, 2 or more).
inline constexpr int count = QTextFormat::UserProperty + 0x4C20;
/// The space between two columns, points (double).
inline constexpr int gap = QTextFormat::UserProperty + 0x4C21;
/// The paragraph starts a new column (bool): a column break before it. In a section of one
/// column it starts a new page.
inline constexpr int breakBefore = QTextFormat::UserProperty + 0x4C22;
/// The first paragraph or table of a section after the first (int, the section's index from
/// 0), for readers that learn a section's columns only at its end.
inline constexpr int sectionBegins = QTextFormat::UserProperty + 0x4C23;

/// The most columns kept; more are set as this many.
inline constexpr int maxCount = 12;
/// The space between columns where a document states none, points (Word's and RTF's).
inline constexpr double defaultGap = 36;

struct Columns {
    int count = 1;
    double gap = defaultGap;  ///< points
};

/// Gives `format` the columns of `columns` (clears them for one column).
void setOn(QTextBlockFormat& format, const Columns& columns);

/// Gives each paragraph outside tables the columns of its section: the one that sectionBegins
/// last marked before it, `sections[0]` before any mark.
void markSections(QTextDocument& text, const std::vector<Columns>& sections);

}  // namespace kelvo::SectionColumns
