#pragma once

// The title in an OLE compound document's summary information (the "\005SummaryInformation"
// property set of Word 97-2003 files), read here rather than by libgsf, whose property parser
// loses memory on malformed property sets.

#include <QString>
#include <string_view>

namespace kelvo::SummaryTitle {

/// The title that the property set `stream` states, simplified; empty when it states none or
/// the stream is malformed. Reads nothing outside `stream`.
QString of(std::string_view stream);

}  // namespace kelvo::SummaryTitle
