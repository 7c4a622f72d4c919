// printPDF: styled text laid out in a 483-point column on A4 pages and saved as PDF.

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>
#include <vector>

#include "../core/ConvertError.h"
#include "../core/RunControl.h"
#include "DocumentMessages.h"
#include "DocumentWriters.h"
#include "LongLines.h"
#include "PageSetup.h"
#include "PrintedPdfCheck.h"

namespace kelvo {

namespace {

constexpr int cachedLayoutLimit = 4'000'000;  // characters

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

}  // namespace

void ConvertEngine::printPDF(QTextDocument& text, const std::filesystem::path& file) {
    text.setUndoRedoEnabled(false);
    LongLines::breakForLayout(text);
    const QPalette palette = printPalette();
    markLinks(text, palette);

    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setCreator(QStringLiteral("Kelvo Convert"));
    writer.setTitle(text.metaInformation(QTextDocument::DocumentTitle));
    const QPageLayout layout(
        QPageSize(QSizeF(PageSetup::paperWidth, PageSetup::paperHeight), QPageSize::Point),
        QPageLayout::Portrait,
        QMarginsF(PageSetup::margin, PageSetup::margin, PageSetup::margin, PageSetup::margin),
        QPageLayout::Point);
    if (!writer.setPageLayout(layout)) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ConvertError(DocumentMessages::noPdf);
    }

    // Lay out at the writer's resolution, in a column exactly as wide as the space between
    // the margins; the text breaks anywhere when a word is wider than the column.
    text.documentLayout()->setPaintDevice(&writer);
    text.setDocumentMargin(0);
    QTextOption option = text.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setDefaultTextOption(option);
    const QRect column = writer.pageLayout().paintRectPixels(writer.resolution());
    const QSizeF page(column.width(), column.height());
    // Keeping the shaped lines from the layout spares shaping them again for drawing; a huge
    // text would not fit in memory that way.
    if (text.characterCount() <= cachedLayoutLimit) {
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            block.layout()->setCacheEnabled(true);
        }
    }
    text.setPageSize(page);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    const int pages = text.pageCount();
    const RunControl& control = RunControl::current();
    for (int index = 0; index < pages; ++index) {
        control.throwIfCancelled();  // a long print stops at its next page
        if (index > 0 && !writer.newPage()) {
            throw ConvertError(DocumentMessages::noPdf);
        }
        painter.save();
        const QRectF slice(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -slice.top());
        painter.setClipRect(slice);
        // A line that starts exactly at the slice's end belongs to the next page only; drawn
        // clipped here too, it would give the PDF's text layer that line twice.
        context.clip = slice.adjusted(0, 0, 0, -1);
        text.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end()) {
        throw ConvertError(DocumentMessages::noPdf);
    }
    // QPdfWriter does not report failed writes (a full disk leaves a PDF without its end).
    checkPrintedPdf(file, pages);
}

}  // namespace kelvo
