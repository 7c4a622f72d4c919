#pragma once

// The space between a table and the paragraphs beside it.

#include <QTextDocument>

namespace kelvo::TableSpacing {

/// In `text`: gives every table the space after the paragraph before it and the space
/// before the paragraph after it, as word processors keep them; Qt's layout keeps neither,
/// so a table would touch the text around it.
void keepAroundTables(QTextDocument& text);

}  // namespace kelvo::TableSpacing
