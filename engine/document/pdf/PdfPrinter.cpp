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
#include <utility>
#include <vector>

#include "BlockIndents.h"
#include "BreakSpacing.h"
#include "KeptHeadings.h"
#include "Ligatures.h"
#include "LongLines.h"
#include "PageNotes.h"
#include "PageSlices.h"
#include "PdfNavigation.h"
#include "PictureFit.h"
#include "PrintedMarkers.h"
#include "PrintedPage.h"
#include "PrintedPdfCheck.h"
#include "RunningText.h"
#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

constexpr int cachedLayoutLimit = 4'000'000;  // characters
constexpr double headerGap = 6;               // between a header or footer and the body, points
constexpr double headerShare = 1.0 / 3;       // of the paper's height a header may take at most
constexpr int titleLength = 200;              // characters of a heading kept as a title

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

void ConvertEngine::printPDF(QTextDocument& text, const std::filesystem::path& file) {
    text.setUndoRedoEnabled(false);
    PrintedMarkers::drawAsText(text);
    LongLines::breakForLayout(text);
    const QPalette palette = printPalette();
    markLinks(text, palette);
    Ligatures::leaveOut(text);
    const PageFrame frame = pageFrameOf(text);
    const PrintedPage stated = PrintedPage::of(frame);

    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setCreator(QStringLiteral("Kelvo Convert"));
    writer.setTitle(titleOf(text));
    // The whole paper is drawn on: the header and footer go in the margins.
    const QPageLayout layout(
        QPageSize(stated.paper, QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    if (!writer.setPageLayout(layout)) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    const double pixelsPerPoint = writer.resolution() / 72.0;

    const qreal statedWidth = stated.column().width() * pixelsPerPoint;
    RunningText header(frame.headerHtml, text, writer, statedWidth);
    RunningText footer(frame.footerHtml, text, writer, statedWidth);
    // A title page's own header and footer; every other page takes the ones above.
    RunningText firstHeader(frame.ownFirstPage ? frame.firstPageHeaderHtml : QString(), text,
                            writer, statedWidth);
    RunningText firstFooter(frame.ownFirstPage ? frame.firstPageFooterHtml : QString(), text,
                            writer, statedWidth);
    // Page numbers up to three digits wide until the pages are counted. Every page keeps the
    // same column, so the room is that of the taller of the two.
    constexpr int widestGuess = 999;
    const auto roomOf = [&](RunningText& part) {
        return part.isEmpty() ? 0 : part.height(widestGuess) / pixelsPerPoint;
    };
    const PageParts parts = placeParts(stated, std::max(roomOf(header), roomOf(firstHeader)),
                                       std::max(roomOf(footer), roomOf(firstFooter)));
    const QSizeF column = parts.body.column();
    PageNotes notes(text, writer, column.width() * pixelsPerPoint);
    PictureFit::fitTo(text, column);

    // Lay out at the writer's resolution, in a column exactly as wide as the space between
    // the margins; the text breaks anywhere when a word is wider than the column.
    BreakSpacing::dropBeforeBreaks(text);
    BlockIndents::scaleTo(text, writer);
    text.documentLayout()->setPaintDevice(&writer);
    text.setDocumentMargin(0);
    QTextOption option = text.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setDefaultTextOption(option);
    // Keeping the shaped lines from the layout spares shaping them again for drawing; a huge
    // text would not fit in memory that way.
    if (text.characterCount() <= cachedLayoutLimit) {
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            block.layout()->setCacheEnabled(true);
        }
    }
    text.setPageSize(column * pixelsPerPoint);
    KeptHeadings::keepWithNext(text);
    notes.paginate(text);
    const PageSlices slices(text);
    const int pages = std::max(slices.count(), notes.pageCount());

    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    const QPointF bodyOrigin(parts.body.margins.left() * pixelsPerPoint,
                             parts.body.margins.top() * pixelsPerPoint);
    const qreal partsLeft = stated.margins.left() * pixelsPerPoint;
    const qreal paperWidth = stated.paper.width() * pixelsPerPoint;
    const RunControl& control = RunControl::current();
    for (int index = 0; index < pages; ++index) {
        control.throwIfCancelled();  // a long print stops at its next page
        if (index > 0 && !writer.newPage()) {
            throw ConvertError(DocumentMessages::noPdf);
        }
        painter.save();
        painter.translate(bodyOrigin);
        slices.draw(painter, index, palette);
        notes.draw(painter, index, column.height() * pixelsPerPoint, palette);
        painter.restore();
        const bool titlePage = index == 0 && frame.ownFirstPage;
        for (const auto& [part, top, height] :
             {std::tuple{titlePage ? &firstHeader : &header, parts.headerTop, parts.headerHeight},
              std::tuple{titlePage ? &firstFooter : &footer, parts.footerTop,
                         parts.footerHeight}}) {
            if (height > 0 && !part->isEmpty()) {
                painter.save();
                painter.setClipRect(
                    QRectF(0, top * pixelsPerPoint, paperWidth, height * pixelsPerPoint));
                part->draw(painter, QPointF(partsLeft, top * pixelsPerPoint), index + 1, pages,
                           palette);
                painter.restore();
            }
        }
    }
    if (!painter.end()) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    // QPdfWriter does not report failed writes (a full disk leaves a PDF without its end).
    checkPrintedPdf(file, pages);
    const Navigation navigation =
        navigationOf(text, slices, parts.body.margins.top(), pixelsPerPoint);
    if (!navigation.headings.empty() || navigation.innerLinks) {
        PdfNavigation::addTo(file, navigation.headings, navigation.anchors);
        checkPrintedPdf(file, pages);
    }
}

const DocumentWriter PdfPrinter::writer = {"pdf", nullptr, ConvertEngine::printPDF};

}  // namespace kelvo
