#pragma once

// Sections printed in columns (SectionColumns): Qt lays text out in one column, so each run
// of such paragraphs becomes a table without lines, a row for each page it takes and a cell
// for each column, the text cut between columns at its lines as a word processor flows it.

#include <QPaintDevice>
#include <QTextDocument>

namespace kelvo::PrintedColumns {

/// Sets the runs of paragraphs of `text` that SectionColumns marks in their columns: each
/// page's columns filled in turn, those of a run's last page balanced, a column break
/// starting the next column. A column break in a section of one column starts a new page.
/// `text` is laid out for `device` at its page size.
void arrange(QTextDocument& text, const QPaintDevice& device);

}  // namespace kelvo::PrintedColumns
