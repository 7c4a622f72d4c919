/*
 * Reads the two XML documents that describe an EPUB book and turns the addresses in them into
 * paths inside the archive. The container gives the path of the package document, and that path is
 * the base for every href in the manifest. The package is read in one pass that gathers manifest
 * items and spine ids; chapters, and a cover named by id, are looked up afterwards, so the order
 * of the sections does not matter. One resolver decides for both documents which addresses are
 * accepted.
 */
#include "EpubPackage.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

#include "engine/document/io/SafeXmlReader.h"

namespace kelvo {

namespace {

/// `name` without its namespace prefix: package documents are written with and without one.
QStringView localName(QStringView name) {
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

bool isChapterType(const QString& mediaType) {
    return mediaType == u"application/xhtml+xml" || mediaType == u"text/html";
}

struct Item {
    QString path;
    QString mediaType;
};

bool isPicture(const Item& item) {
    return item.mediaType.startsWith(u"image/");
}

}  // namespace

std::optional<QString> EpubPackage::insideBook(const QString& from, const QString& href) {
    QString address = href.trimmed();
    const qsizetype fragment = address.indexOf(u'#');
    if (fragment >= 0) {
        address.truncate(fragment);
    }
    if (address.isEmpty() || address.startsWith(u'/') || address.startsWith(u'\\')) {
        return std::nullopt;
    }
    // A scheme ("http:", "file:", "data:") before any slash names something outside the book.
    const qsizetype colon = address.indexOf(u':');
    const qsizetype slash = address.indexOf(u'/');
    if (colon >= 0 && (slash < 0 || colon < slash)) {
        return std::nullopt;
    }
    const qsizetype query = address.indexOf(u'?');
    if (query >= 0) {
        address.truncate(query);
    }
    // Decoded only after the cuts at # and ?, so that %23 stays part of a file name, and before
    // the split, so that %2e%2e counts as a step up.
    const QString decoded = QUrl::fromPercentEncoding(address.toUtf8());
    if (decoded.contains(QChar(0)) || decoded.contains(u'\\')) {
        return std::nullopt;
    }
    // From "OEBPS/text/ch1.xhtml", the address "../img/a.png" starts with OEBPS and text, drops
    // text at the "..", and ends as "OEBPS/img/a.png".
    QStringList parts = from.split(u'/');
    parts.removeLast();  // the file's own name
    for (const QString& part : decoded.split(u'/')) {
        if (part.isEmpty() || part == u".") {
            continue;
        }
        if (part == u"..") {
            if (parts.isEmpty()) {
                return std::nullopt;
            }
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    // An address with a slash at its end names a folder, which has no bytes to read.
    if (parts.isEmpty() || decoded.endsWith(u'/')) {
        return std::nullopt;
    }
    return parts.join(u'/');
}

std::optional<QString> EpubPackage::rootFileOf(const QByteArray& containerXml) {
    SafeXmlReader reader(containerXml);
    while (reader.next()) {
        // The first rootfile decides: when its path is refused the answer is nullopt, and later
        // ones are not tried.
        if (reader.isStart() && localName(reader.name()) == u"rootfile") {
            const QString path = reader.attribute(u"full-path");
            // full-path is from the root of the book: resolved as if from a file at the top.
            return insideBook(QStringLiteral("container"), path);
        }
    }
    return std::nullopt;
}

EpubPackage::Package EpubPackage::packageOf(const QByteArray& opfXml, const QString& opfPath) {
    Package package;
    QHash<QString, Item> manifest;
    std::vector<QString> spine;
    QString coverId;
    bool inTitle = false;
    bool titleDone = false;
    SafeXmlReader reader(opfXml);
    while (reader.next()) {
        const QStringView name = localName(reader.name());
        if (reader.isEnd()) {
            if (name == u"title" && inTitle) {
                inTitle = false;
                titleDone = true;
            }
            continue;
        }
        if (reader.isText()) {
            if (inTitle) {
                package.title += reader.text();
            }
            continue;
        }
        // Once the first title has closed, later ones are passed over, so that two titles do not
        // run together.
        if (name == u"title" && !titleDone) {
            inTitle = true;
        } else if (name == u"meta" && reader.attribute(u"name") == u"cover") {
            coverId = reader.attribute(u"content");
        } else if (name == u"item") {
            const std::optional<QString> path = insideBook(opfPath, reader.attribute(u"href"));
            const QString id = reader.attribute(u"id");
            // The first item with a given id and a usable address keeps that id; a later duplicate
            // changes nothing.
            if (path && !id.isEmpty() && !manifest.contains(id)) {
                const QStringList properties =
                    reader.attribute(u"properties").split(u' ', Qt::SkipEmptyParts);
                // Lower case, because isChapterType() and isPicture() compare with case.
                const Item item{*path, reader.attribute(u"media-type").trimmed().toLower()};
                if (package.cover.isEmpty() && isPicture(item) &&
                    properties.contains(QStringLiteral("cover-image"))) {
                    package.cover = item.path;
                }
                manifest.insert(id, item);
            }
        } else if (name == u"itemref" && spine.size() < maxChapters) {
            // The limit counts entries before they are matched with the manifest, so ids that lead
            // nowhere use up places too.
            spine.push_back(reader.attribute(u"idref"));
        }
    }
    package.title = package.title.simplified();
    // Ids the manifest lacks and items of other types are skipped; an id listed twice gives its
    // chapter twice.
    for (const QString& id : spine) {
        const auto item = manifest.constFind(id);
        if (item != manifest.constEnd() && isChapterType(item->mediaType)) {
            package.chapters.push_back(item->path);
        }
    }
    // The id from the meta element is only a fallback: a picture marked cover-image has already
    // filled the cover.
    const auto named = manifest.constFind(coverId);
    if (package.cover.isEmpty() && named != manifest.constEnd() && isPicture(*named)) {
        package.cover = named->path;
    }
    return package;
}

}  // namespace kelvo
