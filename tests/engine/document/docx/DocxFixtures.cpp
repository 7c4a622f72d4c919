/*
 * Builds the bytes of a Word package in memory, so that a test need state only the XML it is
 * about. docxWith wraps the body and relationship fragments in the fixed parts, then zips them
 * together with the caller's extra parts. A drawingParagraph finds its picture through an
 * imageRelationship of the same id, whose target can be a part filled by pngBytes. Fragments and
 * attribute values are pasted in unescaped, so callers pass text that is already valid XML.
 */
#include "DocxFixtures.h"

#include <QBuffer>
#include <QImage>

#include "engine/document/io/ZipArchive.h"

namespace kelvo::test {

namespace {

// Declared on w:document, so body fragments may use these five prefixes freely; a fragment with
// another prefix must declare it itself.
const char* const namespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

}  // namespace

std::string docxWith(const std::string& bodyXml, const std::string& relationships,
                     const std::vector<DocxPart>& parts) {
    std::vector<std::pair<std::string, std::string>> all = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {"word/document.xml", "<?xml version=\"1.0\"?><w:document " + std::string(namespaces) +
                                  "><w:body>" + bodyXml + "</w:body></w:document>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
             relationships + "</Relationships>"},
    };
    // Parts are appended, not merged: one named like a fixed part would be a second entry, not a
    // replacement.
    for (const DocxPart& part : parts) {
        all.emplace_back(part.name, part.bytes);
    }
    return zipBytes(all);
}

std::string imageRelationship(const std::string& id, const std::string& target, bool external) {
    return "<Relationship Id=\"" + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
           "Target=\"" +
           target + "\"" + (external ? " TargetMode=\"External\"" : "") + "/>";
}

std::string drawingParagraph(const std::string& id, int widthPoints, int heightPoints,
                             const std::string& description) {
    // Drawing extents are in English Metric Units, 12700 to the point: 72 points become 914400,
    // one inch.
    const std::string cx = std::to_string(widthPoints * 12700);
    const std::string cy = std::to_string(heightPoints * 12700);
    return "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
           "\"/><wp:docPr id=\"1\" name=\"Picture 1\" descr=\"" + description +
           "\"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed=\"" + id +
           "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>"
           "</w:r><w:r><w:t>after the picture</w:t></w:r></w:p>";
}

std::string pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so the fill is what makes the bytes repeatable.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to tell it. A zero side makes a null
    // image, which saves nothing and yields an empty string.
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace kelvo::test
