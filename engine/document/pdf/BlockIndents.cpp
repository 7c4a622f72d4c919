/*
 * Multiplies the side margins and first-line indent of each block by the device's resolution over
 * CSS resolution, in a single pass over the text.
 */
#include "BlockIndents.h"

#include <QTextBlock>
#include <QTextCursor>

#include "engine/document/model/QtLengths.h"

namespace kelvo::BlockIndents {

void scaleTo(QTextDocument& text, const QPaintDevice& device) {
    // At 1200 dpi this is 1200 / 96 = 12.5, so an indent of 96 pixels becomes 1200, still one
    // inch.
    const qreal scale = device.logicalDpiX() / QtLengths::pixelsPerInch;
    if (scale == 1) {
        return;
    }
    static constexpr QTextFormat::Property indents[] = {
        QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin, QTextFormat::TextIndent};
    QTextCursor cursor(&text);
    // One edit: the layout follows once, not once a block.
    cursor.beginEditBlock();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        bool changed = false;
        for (const QTextFormat::Property indent : indents) {
            const qreal length = format.doubleProperty(indent);
            // Unset lengths read as zero, so blocks without indents are not rewritten.
            if (length != 0) {
                format.setProperty(indent, length * scale);
                changed = true;
            }
        }
        if (changed) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }
    cursor.endEditBlock();
}

}  // namespace kelvo::BlockIndents
