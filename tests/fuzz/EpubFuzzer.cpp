// EPUB books from anywhere: the input, split at NUL bytes, becomes the container, the package
// document, a chapter and a style sheet of a book, read by the package parser and the reader.

#include <QTextDocument>
#include <string>
#include <vector>

#include "FuzzMain.h"
#include "engine/document/epub/EpubPackage.h"
#include "engine/document/epub/EpubReader.h"
#include "engine/document/io/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = kelvo::fuzz::bytesOf(data, size);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(input.substr(std::min(start, input.size())));
    parts.resize(4);
    kelvo::fuzz::parseGuarded([&] {
        const QByteArray container = QByteArray::fromStdString(parts[0]);
        const std::optional<QString> root = kelvo::EpubPackage::rootFileOf(container);
        const QString opfPath = root.value_or(QStringLiteral("OEBPS/content.opf"));
        const kelvo::EpubPackage::Package package =
            kelvo::EpubPackage::packageOf(QByteArray::fromStdString(parts[1]), opfPath);
        // Every chapter the package names holds the third part; the fourth is a style sheet
        // wherever a chapter may link one.
        std::vector<std::pair<std::string, std::string>> files = {
            {"mimetype", "application/epub+zip"},
            {"META-INF/container.xml", parts[0]},
            {opfPath.toStdString(), parts[1]},
            {"OEBPS/style.css", parts[3]},
        };
        for (const QString& chapter : package.chapters) {
            if (files.size() < 40 && chapter != opfPath) {
                files.emplace_back(chapter.toStdString(), parts[2]);
            }
        }
        const auto archive = kelvo::ZipArchive::open(kelvo::zipBytes(files));
        if (archive) {
            QTextDocument text;
            kelvo::EpubReader::read(*archive, text);
        }
    });
    return 0;
}
