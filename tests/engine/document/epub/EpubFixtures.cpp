/*
 * Puts together small EPUB books as strings and has zipBytes pack them, pasting in the caller's
 * markup unchanged so that tests can also make broken books.
 */
#include "EpubFixtures.h"

#include "engine/document/io/ZipArchive.h"

namespace kelvo::test {

std::string chapterXhtml(const std::string& body, const std::string& head) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>" +
           head + "</head><body>" + body + "</body></html>";
}

std::string epubBytes(const std::string& manifest, const std::string& spine,
                      const std::vector<EpubPart>& parts, const std::string& metadata) {
    // EPUB wants the mimetype entry first in the archive, so it heads the list. The full-path in
    // container.xml must stay equal to the name of the third entry, or readers won't find the
    // package document.
    std::vector<std::pair<std::string, std::string>> all = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?><container version=\"1.0\" "
         "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
         "full-path=\"OEBPS/content.opf\" "
         "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
        {"OEBPS/content.opf",
         "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">" +
             metadata + "</metadata><manifest>" + manifest + "</manifest><spine>" + spine +
             "</spine></package>"},
    };
    // Paths are not compared with the entries above.
    for (const EpubPart& part : parts) {
        all.emplace_back(part.path, part.bytes);
    }
    return zipBytes(all);
}

}  // namespace kelvo::test
