/*
 * Rewrites list items that carry counted marker text as plain paragraphs beginning with that text
 * in a hanging indent. A first pass collects the blocks; a second takes each one out of its Qt
 * list, resets its indents and inserts the marker in the look of the item's first characters.
 * Blocks without the markerText property are not touched.
 */
#include "PrintedMarkers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <vector>

#include "engine/document/model/ListNumbering.h"

namespace kelvo {

namespace {

bool symbolFamily(const QString& family) {
    const QString face = family.toLower();
    return face == u"symbol" || face.startsWith(u"wingdings") || face.startsWith(u"webdings");
}

// The marker takes the look of the item's first characters, without what belongs to them only.
QTextCharFormat markerFormat(const QTextBlock& block, const QTextBlockFormat& format) {
    // An item with no text has no fragment to copy from, and one that opens with an image keeps
    // this block format too.
    QTextCharFormat look = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat first = it.fragment().charFormat();
        if (it.fragment().isValid() && !first.isImageFormat()) {
            look = first;
        }
        break;
    }
    look.setAnchor(false);
    look.clearProperty(QTextFormat::AnchorHref);
    look.clearProperty(QTextFormat::AnchorName);
    look.setFontUnderline(false);
    look.setFontStrikeOut(false);
    look.setVerticalAlignment(QTextCharFormat::AlignNormal);
    const QString family = format.stringProperty(ListMarkers::markerFamily);
    // A symbol family is passed over, so the marker stays in the font of the item's text.
    if (!family.isEmpty() && !symbolFamily(family)) {
        look.setFontFamilies(QStringList{family});
    }
    return look;
}

}  // namespace

void PrintedMarkers::drawAsText(QTextDocument& text) {
    std::vector<QTextBlock> items;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(ListMarkers::markerText)) {
            items.push_back(block);
        }
    }
    if (items.empty()) {
        return;
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (const QTextBlock& block : items) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
        }
        // Read only after the removal: an earlier copy would still refer to the list, and
        // setBlockFormat would put the block back into it.
        QTextBlockFormat format = block.blockFormat();
        const double left = format.doubleProperty(ListMarkers::markerLeft);
        const double hanging = format.doubleProperty(ListMarkers::markerHanging);
        const auto gap = static_cast<MarkerGap>(format.intProperty(ListMarkers::markerGap));
        // QTextList::remove leaves the list's indent on the block, which would add to the margin
        // set next.
        format.setIndent(0);
        format.setLeftMargin(left);
        // With left 48 and hanging 24 the marker starts at 24, and the tab stop 24 further on
        // brings the text to 48, in line with the lines below.
        format.setTextIndent(-hanging);
        // Tab stops count from where the line starts: the marker's place on the first line.
        if (gap == MarkerGap::tab && hanging > 0) {
            format.setTabPositions({QTextOption::Tab(hanging, QTextOption::LeftTab)});
        }
        QString marker = format.stringProperty(ListMarkers::markerText);
        // An empty marker gets no gap either, but the item still leaves its list and takes the new
        // indents.
        if (!marker.isEmpty()) {
            marker += gap == MarkerGap::tab
                          ? QStringLiteral("\t")
                          : (gap == MarkerGap::space ? QStringLiteral(" ") : QString());
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        // The look is worked out before the insertion, while the block's first fragment is still
        // the item's own text.
        cursor.insertText(marker, markerFormat(block, format));
    }
    cursor.endEditBlock();
}

}  // namespace kelvo
