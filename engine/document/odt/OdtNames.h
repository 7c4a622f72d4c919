#pragma once

// The namespaces an OpenDocument text's parts declare, as the writer uses them.

namespace kelvo::OdtNames {

inline constexpr const char* textType = "application/vnd.oasis.opendocument.text";
inline constexpr const char* version = "1.3";

/// Prefix and namespace of every vocabulary the parts use.
inline constexpr const char* namespaces[][2] = {
    {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xlink", "http://www.w3.org/1999/xlink"},
    {"dc", "http://purl.org/dc/elements/1.1/"},
    {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
};

inline constexpr const char* manifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

}  // namespace kelvo::OdtNames
