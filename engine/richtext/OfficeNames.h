/*
 * Gives the fixed identifiers that Office Open XML parts use as compile-time strings. They are
 * names to match exactly, not addresses to fetch.
 */
#pragma once

// Namespace and relationship-type names of Office Open XML packages.

namespace kelvo::OfficeNames {

inline constexpr const char* wordMain =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Qualifies attributes such as r:id inside a document part.
inline constexpr const char* relationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The namespace of the .rels parts themselves, distinct from the one above.
inline constexpr const char* packageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* contentTypes =
    "http://schemas.openxmlformats.org/package/2006/content-types";
// Marks the package relationship that leads to the main document part.
inline constexpr const char* officeDocumentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* stylesType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* hyperlinkType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

}  // namespace kelvo::OfficeNames
