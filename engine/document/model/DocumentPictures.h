#pragma once

// Pictures stored inside a document (an OpenDocument's Pictures/ parts, a Word file's data
// stream), decoded within the image engine's memory limits and added to the styled text.

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QTextImageFormat>
#include <cstdint>
#include <optional>

#include "Pictures.h"

namespace kelvo {

class DocumentPictures {
  public:
    /// The most pictures one document may carry.
    static constexpr int maxPictures = 10'000;

    /// Adds to `text`, within one budget of decoded pixels for the whole document.
    explicit DocumentPictures(QTextDocument& text);

    /// Decodes `bytes` and adds the picture under `name` (an address no file or site has, so
    /// Qt never looks for it elsewhere). Returns the format that shows it at `shown` points
    /// (its own size at 96 dpi when not given), scaled down to `column` points wide; nullopt
    /// when it does not decode, its size is unknown or it does not fit the budget.
    std::optional<QTextImageFormat> add(const QString& name, const QByteArray& bytes,
                                        std::optional<QSizeF> shown, double column);

    /// A light grey box of `shown` points holding `description`, for a picture in a format
    /// that cannot be drawn (EMF, WMF); nullopt when the budget is spent.
    std::optional<QTextImageFormat> addPlaceholder(const QString& name, QSizeF shown,
                                                   const QString& description, double column);

    /// How many pictures were added: a number to name the next one by.
    int added() const { return added_; }

  private:
    std::optional<QTextImageFormat> formatFor(const QString& name, QSizeF points,
                                              double column) const;

    QTextDocument& text_;
    Pictures::Budget budget_;
    int added_ = 0;
};

}  // namespace kelvo
