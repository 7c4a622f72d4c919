#pragma once

// The parts of an EPUB book that say what it holds: META-INF/container.xml names the package
// document, whose manifest lists the book's files and whose spine puts the chapters in
// reading order. Every address is resolved inside the book; one that leaves it is dropped.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kelvo::EpubPackage {

/// The most chapters a spine may list; a longer spine is cut there.
inline constexpr std::size_t maxChapters = 10'000;

/// The package document container.xml names (its first rootfile), as a path inside the
/// book; nullopt when it names none inside the book. Throws ConvertError on malformed XML.
std::optional<QString> rootFileOf(const QByteArray& containerXml);

struct Package {
    QString title;
    /// The chapters in reading order, as paths inside the book.
    std::vector<QString> chapters;
    /// The cover picture's path inside the book, empty when the book names none.
    QString cover;
};

/// What the package document `opfXml`, found at `opfPath` inside the book, lists: chapters
/// are the spine's XHTML and HTML items whose files lie inside the book. Throws ConvertError
/// on malformed XML.
Package packageOf(const QByteArray& opfXml, const QString& opfPath);

/// `href` (a relative URL, percent-encoded, perhaps with a fragment) resolved against the
/// folder of the book's file `from`; nullopt when it names another site, a path from the root
/// of a disk, or climbs out of the book.
std::optional<QString> insideBook(const QString& from, const QString& href);

}  // namespace kelvo::EpubPackage
