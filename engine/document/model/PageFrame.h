#pragma once

// The page a document states for itself, kept with its styled text: paper size, margins,
// and the header and footer printed on every page (the first page may have its own). Readers that
// know it set it; the PDF printer and the writers read it. A document that states nothing keeps the
// A4 page.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QTextFormat>
#include <optional>
#include <vector>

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
    /// Whether even pages have a header and footer of their own (odd pages take the ones
    /// above); they are empty when those pages have none.
    bool ownEvenPages = false;
    QString evenPageHeaderHtml;
    QString evenPageFooterHtml;

    static constexpr char16_t pageNumberField = u'\uE000';
    static constexpr char16_t pageCountField = u'\uE001';
};

/// The paragraph (or table) property that starts a section on a new page with a page of its
/// own: the section's index in sectionFramesOf (1 for the second section, ...). The text
/// before the first such mark is section 0.
inline constexpr int sectionStart = QTextFormat::UserProperty + 0x4C10;

/// Keeps the page of each section with `text`, in order; a text with fewer than two keeps
/// only the frame of setPageFrame.
void setSectionFrames(QTextDocument& text, const std::vector<PageFrame>& frames);

/// The pages set by setSectionFrames; empty when none were.
std::vector<PageFrame> sectionFramesOf(const QTextDocument& text);

/// `text` (a header or footer) as the HTML a PageFrame keeps: Qt's HTML, which has no tab
/// stops, with each paragraph's tab stops after it in a comment.
QString runningHtml(const QTextDocument& text);

/// Gives the paragraphs of `text`, read from `html` of runningHtml, their tab stops again.
void restoreTabStops(const QString& html, QTextDocument& text);

/// Keeps `frame` with `text` (replacing what it held).
void setPageFrame(QTextDocument& text, const PageFrame& frame);

/// The frame kept with `text`; an empty frame when none was set.
PageFrame pageFrameOf(const QTextDocument& text);

}  // namespace kelvo
