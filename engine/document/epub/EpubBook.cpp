/*
 * Opens an EPUB from its zip archive: the container file names the package document, which in turn
 * lists the chapters. What part() reads is taken from one byte budget, so the limit holds for the
 * book as a whole.
 */
#include "EpubBook.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kelvo {

namespace {

const char* const noContainer = "This EPUB book is damaged: it doesn't say where its contents are";

}  // namespace

// `limit_` keeps the original figure for the error message while `budget_` shrinks.
EpubBook::EpubBook(const ZipArchive& archive, std::size_t budget)
    : archive_(archive), limit_(budget), budget_(budget) {
    const std::optional<QByteArray> container = part(QStringLiteral("META-INF/container.xml"));
    if (!container) {
        throw ConvertError(noContainer);
    }
    const std::optional<QString> root = EpubPackage::rootFileOf(*container);
    if (!root) {
        throw ConvertError(noContainer);
    }
    const std::optional<QByteArray> opf = part(*root);
    if (!opf) {
        throw ConvertError(QT_TRANSLATE_NOOP(
            "Kelvo", "This EPUB book is damaged: its list of contents is missing"));
    }
    package_ = EpubPackage::packageOf(*opf, *root);
    // A bomb of many chapters is refused before any of them is laid out.
    std::uint64_t stated = 0;
    for (const QString& chapter : package_.chapters) {
        // A chapter the archive states no size for counts as zero.
        const std::uint64_t size = archive_.statedSize(chapter.toStdString()).value_or(0);
        // Capping each size just above the budget keeps the sum from wrapping round.
        stated += std::min<std::uint64_t>(size, budget_ + 1);
        if (stated > budget_) {
            throw tooLarge();
        }
    }
}

ConvertError EpubBook::tooLarge() const {
    // Shifting by 20 turns bytes into megabytes: 268435456 gives 256.
    return ConvertError(
        QT_TRANSLATE_NOOP("Kelvo",
                          "This EPUB book is too large to open: it unpacks to more than %1 MB"),
        {std::to_string(limit_ >> 20)});
}

std::optional<QByteArray> EpubBook::part(const QString& path) {
    const std::optional<std::string> bytes = archive_.read(path.toStdString());
    if (!bytes) {
        // A missing part costs nothing; reading one twice is charged twice.
        return std::nullopt;
    }
    if (bytes->size() > budget_) {
        throw tooLarge();
    }
    budget_ -= bytes->size();
    return QByteArray::fromStdString(*bytes);
}

}  // namespace kelvo
