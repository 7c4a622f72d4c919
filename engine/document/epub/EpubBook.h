#pragma once

// An EPUB book opened for reading: its package, and its parts unpacked within one budget of
// bytes for the whole book, so that many small parts that each unpack large cost no more than
// one.

#include <QByteArray>
#include <QString>
#include <optional>

#include "EpubPackage.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/ZipArchive.h"

namespace kelvo {

class EpubBook {
  public:
    /// Reads the container and the package document of `archive`, which must outlive the
    /// book. Throws ConvertError when the book does not say what it holds.
    EpubBook(const ZipArchive& archive, std::size_t budget);

    const EpubPackage::Package& package() const { return package_; }

    /// The unpacked part at `path`, nullopt when the book has none. Throws ConvertError when
    /// the part is damaged or the book's budget is spent.
    std::optional<QByteArray> part(const QString& path);

  private:
    ConvertError tooLarge() const;

    const ZipArchive& archive_;
    std::size_t limit_;
    std::size_t budget_;
    EpubPackage::Package package_;
};

}  // namespace kelvo
