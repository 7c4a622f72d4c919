#pragma once

// The page a document states for itself, kept with its styled text: paper size, margins,
// and the header and footer printed on every page. Readers that know it set it; the PDF
// printer and the writers read it. A document that states nothing keeps the A4 page.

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

    static constexpr char16_t pageNumberField = u'\uE000';
    static constexpr char16_t pageCountField = u'\uE001';
};

/// Keeps `frame` with `text` (replacing what it held).
void setPageFrame(QTextDocument& text, const PageFrame& frame);

/// The frame kept with `text`; an empty frame when none was set.
PageFrame pageFrameOf(const QTextDocument& text);

}  // namespace kelvo
