#pragma once

// Plain-text files read into styled text: the whole text one run in the monospaced face.

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::PlainTextReader {

/// Files named .txt, decoded as TextDecoding::anyText decodes them; binary bytes are refused.
extern const DocumentReader reader;

}  // namespace kelvo::PlainTextReader
