#pragma once

// The rows of the document family's reader and writer tables: each format folder declares
// its own where its reader or writer is defined, and DocumentConverter lists them.

#include <QTextDocument>
#include <filesystem>
#include <string>
#include <string_view>

#include "DocumentSource.h"

namespace kelvo {

/// How one format is recognised and read.
struct DocumentReader {
    /// For a reader without `sniffs`, the extension of the files it takes by their name
    /// alone, where the content cannot tell ("md"); else the format's name.
    std::string_view name;
    /// Whether the content is this reader's; null for a reader that goes by the name.
    bool (*sniffs)(DocumentSource& source);
    /// Reads `source` into `text`. Throws ConvertError.
    void (*read)(DocumentSource& source, QTextDocument& text);
};

/// The row of a format that its first bytes tell and that is read from its bytes alone.
template <bool (*looksLike)(std::string_view), void (*read)(std::string_view, QTextDocument&)>
constexpr DocumentReader readerOfBytes(std::string_view name) {
    return {name, [](DocumentSource& source) { return looksLike(source.bytes()); },
            [](DocumentSource& source, QTextDocument& text) { read(source.bytes(), text); }};
}

/// How one output format is written, by its option id.
struct DocumentWriter {
    std::string_view id;
    /// The bytes of the file; reads only `text`, so any thread may call it. Null for a
    /// writer that prints.
    std::string (*bytes)(const QTextDocument& text);
    /// Lays `text` out and prints it to `file`, on the calling thread. Null for a writer of
    /// bytes.
    void (*print)(QTextDocument& text, const std::filesystem::path& file);
};

}  // namespace kelvo
