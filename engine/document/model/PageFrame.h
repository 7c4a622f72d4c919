#pragma once

// The page a document states for itself, kept with its styled text: paper size, margins,
// and the header and footer printed on every page (the first page may have its own). Readers that
// know it set it; the PDF printer and the writers read it. A document that states nothing keeps the
// A4 page.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <optional>

namespace kelvo {

struct PageFrame {
    std::optional<QSizeF> paper;       ///< in points
    std::optional<QMarginsF> margins;  ///< in points
    /// Header and footer as Qt rich-text HTML (QTextDocument::toHtml); empty when none.
    /// The page fields are the characters pageNumberField and pageCountField.
    QString headerHtml;
    QString footerHtml;
    /// Whether the first page has a header and footer of its own, as a title page does;
    /// they are empty when that page has none.
    bool ownFirstPage = false;
    QString firstPageHeaderHtml;
    QString firstPageFooterHtml;

    static constexpr char16_t pageNumberField = u'\uE000';
    static constexpr char16_t pageCountField = u'\uE001';
};

/// Keeps `frame` with `text` (replacing what it held).
void setPageFrame(QTextDocument& text, const PageFrame& frame);

/// The frame kept with `text`; an empty frame when none was set.
PageFrame pageFrameOf(const QTextDocument& text);

}  // namespace kelvo
