#pragma once

// Small Word packages made in the test, for what no word processor writes: hostile tables,
// pictures and relationships.

#include <string>
#include <utility>
#include <vector>

namespace kelvo::test {

struct DocxPart {
    std::string name;
    std::string bytes;
};

/// A .docx holding `bodyXml` (the children of w:body) in word/document.xml, whose
/// relationships part holds `relationships` (Relationship elements), and `parts` besides.
std::string docxWith(const std::string& bodyXml, const std::string& relationships = {},
                     const std::vector<DocxPart>& parts = {});

/// A Relationship element of an image, id `id`, to `target`.
std::string imageRelationship(const std::string& id, const std::string& target,
                              bool external = false);

/// A paragraph of one run drawing picture `id` at `widthPoints` by `heightPoints`, described
/// as `description`.
std::string drawingParagraph(const std::string& id, int widthPoints, int heightPoints,
                             const std::string& description = {});

/// A PNG file of `width` by `height` pixels, all one colour.
std::string pngBytes(int width, int height);

}  // namespace kelvo::test
