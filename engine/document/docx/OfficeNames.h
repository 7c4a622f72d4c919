/*
 * Holds the fixed identifiers that tie an Office Open XML package together, as Latin-1 literals
 * for the code that writes its parts; they are compared as plain text and never fetched, so each
 * must match the standard to the letter.
 */
#pragma once

// Namespace and relationship-type names of Office Open XML packages.

namespace kelvo::OfficeNames {

// Bound to the prefix "w" in the parts DocxWriter makes.
inline constexpr const char* wordMain =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// For r:id attributes inside a part; the next name is the one for the .rels files themselves.
inline constexpr const char* relationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* packageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
// The default namespace of [Content_Types].xml.
inline constexpr const char* contentTypes =
    "http://schemas.openxmlformats.org/package/2006/content-types";
// From here to footnotesType, the names are relationship types, which say what a target is, not
// XML namespaces.
inline constexpr const char* officeDocumentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* stylesType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* hyperlinkType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr const char* imageType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* numberingType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr const char* headerType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr const char* footerType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr const char* footnotesType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes";
// Bound to "wp", for drawings placed in text.
inline constexpr const char* wordDrawing =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* drawingMain = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* drawingPicture =
    "http://schemas.openxmlformats.org/drawingml/2006/picture";

}  // namespace kelvo::OfficeNames
