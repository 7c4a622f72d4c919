#include "EpubReader.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <map>
#include <utility>
#include <vector>

#include "EpubBook.h"
#include "engine/core/ConvertError.h"
#include "engine/document/html/HtmlReader.h"
#include "engine/document/model/DocumentPictures.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

namespace {

constexpr std::string_view epubType = "application/epub+zip";

// One chapter as Qt's HTML reader reads it: the style sheets it links come from the book, and
// nothing else is loaded (its pictures are placed afterwards, from the book too).
class ChapterDocument : public QTextDocument {
  public:
    ChapterDocument(EpubBook& book, QString path) : book_(book), path_(std::move(path)) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::StyleSheetResource) {
            const std::optional<QString> path =
                EpubPackage::insideBook(path_, name.toString(QUrl::FullyEncoded));
            if (path) {
                const std::optional<QByteArray> sheet = book_.part(*path);
                if (sheet) {
                    return QString::fromUtf8(*sheet);
                }
            }
            return QString();
        }
        // Never Qt's own loader, which reads any file on the disk.
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }

  private:
    EpubBook& book_;
    QString path_;
};

// The book's pictures, each decoded once into the styled text, whichever chapter shows it.
class BookPictures {
  public:
    BookPictures(EpubBook& book, QTextDocument& text) : book_(book), pictures_(text) {}

    /// The format that shows the picture at `path` inside the book, nullopt when the book
    /// has none there or it does not decode.
    std::optional<QTextImageFormat> formatOf(const QString& path, std::optional<QSizeF> shown) {
        auto known = formats_.find(path);
        if (known == formats_.end()) {
            std::optional<QTextImageFormat> format;
            const std::optional<QByteArray> bytes = pictureBytes(path);
            if (bytes) {
                format = pictures_.add(QStringLiteral("epub:") + path, *bytes, shown,
                                       PageSetup::columnWidth);
            }
            known = formats_.emplace(path, format).first;
        }
        return known->second;
    }

  private:
    std::optional<QByteArray> pictureBytes(const QString& path) {
        try {
            return book_.part(path);
        } catch (const ConvertError&) {
            return std::nullopt;  // damaged or too large: the picture is left out, the text kept
        }
    }

    EpubBook& book_;
    DocumentPictures pictures_;
    std::map<QString, std::optional<QTextImageFormat>> formats_;
};

/// Gives every picture of `chapter` (at `path` inside the book) the book's own picture; one
/// the book does not hold is removed, so that nothing else is looked for under its name.
void placePictures(QTextDocument& chapter, const QString& path, BookPictures& pictures) {
    std::vector<std::pair<std::pair<int, int>, std::optional<QTextImageFormat>>> found;
    for (QTextBlock block = chapter.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            std::optional<QSizeF> shown;
            if (image.width() > 0 && image.height() > 0) {
                shown = QSizeF(image.width(), image.height()) / QtLengths::pixelsPerPoint;
            }
            const std::optional<QString> inside = EpubPackage::insideBook(path, image.name());
            std::optional<QTextImageFormat> format;
            if (inside) {
                format = pictures.formatOf(*inside, shown);
            }
            if (format && image.isAnchor()) {
                format->setAnchor(true);
                format->setAnchorHref(image.anchorHref());
            }
            found.push_back({{fragment.position(), fragment.length()}, format});
        }
    }
    QTextCursor cursor(&chapter);
    // Last to first: removing a picture moves every later position.
    for (auto picture = found.rbegin(); picture != found.rend(); ++picture) {
        const auto [position, length] = picture->first;
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        if (picture->second) {
            cursor.setCharFormat(*picture->second);
        } else {
            cursor.removeSelectedText();
        }
    }
}

/// `page` with the blocks of HTML 5 (figures, sections and their kin), which Qt's reader does
/// not know and would run into the text around them, as the divisions it knows, and SVG
/// images as HTML pictures.
QString withBlocksNamed(QString page) {
    static const QRegularExpression blocks(
        QStringLiteral("<(/?)(?:figure|figcaption|section|article|aside|nav|header|footer|main)"
                       "(?=[\\s/>])"),
        QRegularExpression::CaseInsensitiveOption);
    // A cover page often shows its picture as an SVG image, which Qt's reader does not draw:
    // it becomes an HTML picture of the same address.
    static const QRegularExpression svgImage(
        QStringLiteral("<image\\b[^>]*?\\bhref\\s*=\\s*[\"']([^\"']*)[\"'][^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    page.replace(svgImage, QStringLiteral("<img src=\"\\1\"/>"));
    return page.replace(blocks, QStringLiteral("<\\1div"));
}

bool sniffsEpub(DocumentSource& source) {
    const ZipArchive* archive = source.zip();
    if (!archive) {
        return false;
    }
    if (source.extension() == "epub") {
        return true;
    }
    if (!archive->has("mimetype")) {
        return false;
    }
    const std::optional<std::string> type = archive->read("mimetype");
    return type && type->rfind(epubType, 0) == 0;
}

void readEpub(DocumentSource& source, QTextDocument& text) {
    EpubReader::read(*source.zip(), text);
}

}  // namespace

void EpubReader::read(const ZipArchive& archive, QTextDocument& text) {
    EpubBook book(archive, maxBookBytes);
    const EpubPackage::Package& package = book.package();
    if (package.chapters.empty()) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This EPUB book is damaged: it lists no chapters"));
    }
    // The book carries its own pictures: no file beside it is read.
    ResourceLimitedDocument::allowNoFiles(text);
    text.clear();
    HtmlReader::readPage(QString(), text);
    BookPictures pictures(book, text);
    QTextCursor cursor(&text);
    bool first = true;
    for (const QString& path : package.chapters) {
        const std::optional<QByteArray> bytes = book.part(path);
        if (!bytes) {
            continue;  // listed but missing: the chapters the book holds are still read
        }
        ChapterDocument chapter(book, path);
        HtmlReader::readPage(
            withBlocksNamed(HtmlReader::decoded(std::string_view(bytes->data(), bytes->size()))),
            chapter);
        placePictures(chapter, path, pictures);
        if (chapter.isEmpty()) {
            continue;
        }
        cursor.movePosition(QTextCursor::End);
        if (!first) {
            cursor.insertBlock();
        }
        // The chapter's first paragraph merges into the block it is put in: it takes the
        // chapter's own look, not that of where the last chapter ended (a list item).
        const int start = cursor.position();
        cursor.insertFragment(QTextDocumentFragment(&chapter));
        QTextCursor opening(&text);
        opening.setPosition(start);
        const QTextBlock own = chapter.begin();
        if (QTextList* list = opening.currentList()) {
            list->remove(opening.block());
        }
        opening.setBlockFormat(own.blockFormat());
        opening.setBlockCharFormat(own.charFormat());
        first = false;
        if (text.blockCount() > RichLimits::maxParagraphs) {
            throw ConvertError(
                QT_TRANSLATE_NOOP("Kelvo", "This document has more paragraphs than I can lay out"));
        }
    }
    if (!package.title.isEmpty()) {
        text.setMetaInformation(QTextDocument::DocumentTitle, package.title);
    }
}

const DocumentReader EpubReader::reader = {"epub", sniffsEpub, readEpub};

}  // namespace kelvo
