// printPDF: styled text laid out on the page it states (else A4 with 56-point margins), with
// its header and footer on every page, its headings as the outline, saved as PDF.

#include "PdfPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "BlockIndents.h"
#include "BorderedParagraphs.h"
#include "BreakSpacing.h"
#include "GridTables.h"
#include "KeptHeadings.h"
#include "Ligatures.h"
#include "LongLines.h"
#include "PageNotes.h"
#include "PageSlices.h"
#include "PdfNavigation.h"
#include "PictureFit.h"
#include "PrintedColumns.h"
#include "PrintedMarkers.h"
#include "PrintedPage.h"
#include "PrintedPdfCheck.h"
#include "PrintedRowHeights.h"
#include "RunningText.h"
#include "SectionTexts.h"
#include "TableSpacing.h"
#include "TextLayerRepair.h"
#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"

namespace kelvo {

namespace {

constexpr int cachedLayoutLimit = 4'000'000;  // characters
constexpr double headerGap = 6;               // between a header or footer and the body, points
constexpr double headerShare = 1.0 / 3;       // of the paper's height a header may take at most
constexpr int titleLength = 200;              // characters of a heading kept as a title
constexpr qreal outside = 1e7;                // a box drawn across, in device pixels
constexpr qreal boxRoom = 120;                // a box's lines above and below a page's text

// Text in the default colours prints dark whatever the desktop's theme; links show as links.
QPalette printPalette() {
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        palette.setColor(role, Qt::black);
    }
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xEE));
    return palette;
}

// Links without a colour of their own are drawn in the link colour and underlined.
void markLinks(QTextDocument& text, const QPalette& palette) {
    // Ranges first: changing formats while walking the fragments would move them underfoot.
    std::vector<std::pair<int, int>> links;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                format.foreground().style() == Qt::NoBrush) {
                links.emplace_back(fragment.position(), fragment.position() + fragment.length());
            }
        }
    }
    QTextCharFormat look;
    look.setForeground(palette.link());
    look.setFontUnderline(true);
    QTextCursor cursor(&text);
    for (const auto& [start, end] : links) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(look);
    }
}

// A heading's words on one line, without the stand-ins of pictures.
QString headingTitle(const QTextBlock& block) {
    QString title = block.text();
    title.remove(QChar::ObjectReplacementCharacter);
    return title.simplified().left(titleLength);
}

QString titleOf(const QTextDocument& text) {
    QString stated = text.metaInformation(QTextDocument::DocumentTitle).simplified();
    if (!stated.isEmpty()) {
        return stated;
    }
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            QString title = headingTitle(block);
            if (!title.isEmpty()) {
                return title;
            }
        }
    }
    return {};
}

// Where the header and footer go and how much room the body keeps, in points.
struct PageParts {
    PrintedPage body;
    double headerTop;
    double headerHeight;
    double footerTop;
    double footerHeight;
};

// The header sits at half the top margin, the footer as far above the paper's bottom; a
// taller one pushes the body's edge back so that the two never overlap.
PageParts placeParts(const PrintedPage& stated, double header, double footer) {
    const double room = stated.paper.height() * headerShare;
    PageParts parts{stated, stated.margins.top() / 2, std::min(header, room), 0,
                    std::min(footer, room)};
    parts.footerTop = stated.paper.height() - stated.margins.bottom() / 2 - parts.footerHeight;
    if (parts.headerHeight > 0) {
        parts.body.margins.setTop(
            std::max(stated.margins.top(), parts.headerTop + parts.headerHeight + headerGap));
    }
    if (parts.footerHeight > 0) {
        parts.body.margins.setBottom(
            std::max(stated.margins.bottom(), stated.paper.height() - parts.footerTop + headerGap));
    }
    return parts;
}

// The headings and the link targets of the laid-out text, with their places on the pages.
struct Navigation {
    std::vector<PdfNavigation::Heading> headings;
    std::map<QString, PdfNavigation::Place> anchors;
    bool innerLinks = false;
};

Navigation navigationOf(QTextDocument& text, const PageSlices& slices, double top,
                        double pixelsPerPoint) {
    Navigation navigation;
    const auto placeOf = [&](const QTextBlock& block, int position) {
        const QTextLayout* lines = block.layout();
        const QTextLine line = lines->lineForTextPosition(position - block.position());
        const qreal y =
            text.documentLayout()->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0);
        const auto [page, height] = slices.pageOf(y);
        return PdfNavigation::Place{page, top + height / pixelsPerPoint};
    };
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.layout() || block.layout()->lineCount() == 0) {
            continue;
        }
        const int level = block.blockFormat().headingLevel();
        const QString title = level > 0 ? headingTitle(block) : QString();
        if (!title.isEmpty() && navigation.headings.size() < size_t(PdfNavigation::maxHeadings)) {
            navigation.headings.push_back({title, level, placeOf(block, block.position())});
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor()) {
                continue;
            }
            navigation.innerLinks |= format.anchorHref().startsWith(u'#');
            for (const QString& name : format.anchorNames()) {
                navigation.anchors.try_emplace(name, placeOf(block, it.fragment().position()));
            }
        }
    }
    return navigation;
}

}  // namespace

namespace {

// A run of pages with one paper, margins, header and footer: the whole text, or a section of
// it that starts on a page of its own.
class PrintedRun {
  public:
    PrintedRun(QTextDocument& text, QPdfWriter& writer, const QPalette& palette)
        : text_(text),
          frame_(pageFrameOf(text)),
          stated_(PrintedPage::of(frame_)),
          pixelsPerPoint_(writer.resolution() / 72.0) {
        // No layout until the page size is set below: Qt would otherwise lay the whole text
        // out unwrapped after each change made here (an empty page size stops it).
        text.setPageSize(QSizeF(0, 0));
        PrintedMarkers::drawAsText(text);
        LongLines::breakForLayout(text);
        markLinks(text, palette);
        Ligatures::leaveOut(text);
        const qreal statedWidth = stated_.column().width() * pixelsPerPoint_;
        const auto part = [&](const QString& html, bool used) {
            return std::make_unique<RunningText>(used ? html : QString(), text, writer,
                                                 statedWidth);
        };
        header_ = part(frame_.headerHtml, true);
        footer_ = part(frame_.footerHtml, true);
        // A title page's own header and footer, and even pages' own; every other page takes
        // the ones above.
        firstHeader_ = part(frame_.firstPageHeaderHtml, frame_.ownFirstPage);
        firstFooter_ = part(frame_.firstPageFooterHtml, frame_.ownFirstPage);
        evenHeader_ = part(frame_.evenPageHeaderHtml, frame_.ownEvenPages);
        evenFooter_ = part(frame_.evenPageFooterHtml, frame_.ownEvenPages);
        // Page numbers up to three digits wide until the pages are counted. Every page keeps
        // the same column, so the room is that of the tallest.
        constexpr int widestGuess = 999;
        const auto roomOf = [&](RunningText& running) {
            return running.isEmpty() ? 0 : running.height(widestGuess) / pixelsPerPoint_;
        };
        parts_ = placeParts(
            stated_, std::max({roomOf(*header_), roomOf(*firstHeader_), roomOf(*evenHeader_)}),
            std::max({roomOf(*footer_), roomOf(*firstFooter_), roomOf(*evenFooter_)}));
        const QSizeF column = parts_.body.column();
        notes_ = std::make_unique<PageNotes>(text, writer, column.width() * pixelsPerPoint_);
        PictureFit::fitTo(text, column);
        grids_ =
            std::make_unique<GridTables>(text, writer, column.width() * pixelsPerPoint_, palette);

        // Lay out at the writer's resolution, in a column exactly as wide as the space between
        // the margins; the text breaks anywhere when a word is wider than the column.
        BorderedParagraphs::makeRoom(text);
        BreakSpacing::dropBeforeBreaks(text);
        TableSpacing::keepAroundTables(text);
        BlockIndents::scaleTo(text, writer);
        text.documentLayout()->setPaintDevice(&writer);
        text.setDocumentMargin(0);
        QTextOption option = text.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        text.setDefaultTextOption(option);
        // Keeping the shaped lines from the layout spares shaping them again for drawing; a
        // huge text would not fit in memory that way.
        if (text.characterCount() <= cachedLayoutLimit) {
            for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
                block.layout()->setCacheEnabled(true);
            }
        }
        text.setPageSize(column * pixelsPerPoint_);
        PrintedColumns::arrange(text, writer);
        KeptHeadings::keepWithNext(text);
        PrintedRowHeights::apply(text, writer);
        grids_->reserveHeaders(text);
        notes_->paginate(text);
        slices_ = std::make_unique<PageSlices>(text);
        boxes_ = std::make_unique<BorderedParagraphs>(
            text, writer.logicalDpiX() / QtLengths::pixelsPerInch);
        pages_ = std::max(slices_->count(), notes_->pageCount());
    }

    int pages() const { return pages_; }

    QPageLayout pageLayout() const {
        // The whole paper is drawn on: the header and footer go in the margins.
        return QPageLayout(
            QPageSize(stated_.paper, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    }

    /// Draws page `index` of this run, page `number` (from 1) of `total` in the PDF.
    void draw(QPainter& painter, int index, int number, int total, const QPalette& palette) {
        const QPointF bodyOrigin(parts_.body.margins.left() * pixelsPerPoint_,
                                 parts_.body.margins.top() * pixelsPerPoint_);
        painter.save();
        painter.translate(bodyOrigin);
        slices_->draw(painter, index, palette);
        if (!boxes_->empty()) {
            // A box's lines stand out of the text by its padding, into the margins.
            const qreal height = text_.pageSize().height();
            const QRectF slice(-outside, index * height, 2 * outside, height);
            painter.save();
            painter.setClipRect(
                QRectF(0, -boxRoom, 2 * outside, height + 2 * boxRoom).translated(-outside, 0));
            painter.translate(0, -slice.top());
            boxes_->draw(painter, slice);
            painter.restore();
        }
        notes_->draw(painter, index, parts_.body.column().height() * pixelsPerPoint_, palette);
        painter.restore();
        const bool titlePage = index == 0 && frame_.ownFirstPage;
        const bool evenPage = !titlePage && frame_.ownEvenPages && number % 2 == 0;
        RunningText* header = titlePage  ? firstHeader_.get()
                              : evenPage ? evenHeader_.get()
                                         : header_.get();
        RunningText* footer = titlePage  ? firstFooter_.get()
                              : evenPage ? evenFooter_.get()
                                         : footer_.get();
        const qreal partsLeft = stated_.margins.left() * pixelsPerPoint_;
        const qreal paperWidth = stated_.paper.width() * pixelsPerPoint_;
        for (const auto& [part, top, height] :
             {std::tuple{header, parts_.headerTop, parts_.headerHeight},
              std::tuple{footer, parts_.footerTop, parts_.footerHeight}}) {
            if (height > 0 && !part->isEmpty()) {
                painter.save();
                painter.setClipRect(
                    QRectF(0, top * pixelsPerPoint_, paperWidth, height * pixelsPerPoint_));
                part->draw(painter, QPointF(partsLeft, top * pixelsPerPoint_), number, total,
                           palette);
                painter.restore();
            }
        }
    }

    /// The headings and link targets of this run, its first page being `firstPage` (from 0).
    Navigation navigation(int firstPage) const {
        Navigation found =
            navigationOf(text_, *slices_, parts_.body.margins.top(), pixelsPerPoint_);
        for (PdfNavigation::Heading& heading : found.headings) {
            heading.place.page += firstPage;
        }
        for (auto& [name, place] : found.anchors) {
            place.page += firstPage;
        }
        return found;
    }

  private:
    QTextDocument& text_;
    PageFrame frame_;
    PrintedPage stated_;
    double pixelsPerPoint_;
    std::unique_ptr<RunningText> header_, footer_, firstHeader_, firstFooter_, evenHeader_,
        evenFooter_;
    PageParts parts_{};
    std::unique_ptr<PageNotes> notes_;
    std::unique_ptr<GridTables> grids_;  // draws the rows of big tables while the run prints
    std::unique_ptr<PageSlices> slices_;
    std::unique_ptr<BorderedParagraphs> boxes_;
    int pages_ = 0;
};

}  // namespace

void ConvertEngine::printPDF(QTextDocument& text, const std::filesystem::path& file) {
    text.setUndoRedoEnabled(false);
    const QPalette palette = printPalette();
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setCreator(QStringLiteral("Kelvo Convert"));
    writer.setTitle(titleOf(text));

    // Each section with a page of its own is laid out by itself; all are laid out before any
    // is drawn, for the page count in headers and footers.
    const std::vector<std::unique_ptr<QTextDocument>> sections = SectionTexts::cut(text);
    std::vector<std::unique_ptr<PrintedRun>> runs;
    if (sections.empty()) {
        runs.push_back(std::make_unique<PrintedRun>(text, writer, palette));
    }
    for (const auto& section : sections) {
        runs.push_back(std::make_unique<PrintedRun>(*section, writer, palette));
    }
    int pages = 0;
    for (const auto& run : runs) {
        pages += run->pages();
    }

    if (!writer.setPageLayout(runs.front()->pageLayout())) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    const RunControl& control = RunControl::current();
    int number = 0;
    for (const auto& run : runs) {
        for (int index = 0; index < run->pages(); ++index) {
            control.throwIfCancelled();  // a long print stops at its next page
            if (number > 0) {
                // A new section's paper takes effect on the page started next.
                if (index == 0 && !writer.setPageLayout(run->pageLayout())) {
                    throw ConvertError(DocumentMessages::noPdf);
                }
                if (!writer.newPage()) {
                    throw ConvertError(DocumentMessages::noPdf);
                }
            }
            ++number;
            run->draw(painter, index, number, pages, palette);
        }
    }
    if (!painter.end()) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    // QPdfWriter does not report failed writes (a full disk leaves a PDF without its end).
    checkPrintedPdf(file, pages);
    TextLayerRepair::repair(file, writer, [&](QPainter& again, int page) {
        int first = 0;
        for (const auto& run : runs) {
            if (page < first + run->pages()) {
                run->draw(again, page - first, page + 1, pages, palette);
                return;
            }
            first += run->pages();
        }
    });
    Navigation navigation;
    int firstPage = 0;
    for (const auto& run : runs) {
        Navigation found = run->navigation(firstPage);
        firstPage += run->pages();
        for (auto& heading : found.headings) {
            if (navigation.headings.size() < size_t(PdfNavigation::maxHeadings)) {
                navigation.headings.push_back(std::move(heading));
            }
        }
        navigation.anchors.merge(found.anchors);
        navigation.innerLinks |= found.innerLinks;
    }
    if (!navigation.headings.empty() || navigation.innerLinks) {
        PdfNavigation::addTo(file, navigation.headings, navigation.anchors);
        checkPrintedPdf(file, pages);
    }
}

const DocumentWriter PdfPrinter::writer = {"pdf", nullptr, ConvertEngine::printPDF};

}  // namespace kelvo
