#include "Ligatures.h"

#include <QTextBlock>
#include <QTextCursor>
#include <vector>

namespace kelvo::Ligatures {

namespace {

bool hasOwnSpacing(const QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontLetterSpacing)) {
        return false;
    }
    // A QFont's own default is a percentage of 0, which Qt takes for none, like 100.
    const qreal spacing = format.fontLetterSpacing();
    const bool absolute = format.fontLetterSpacingType() == QFont::AbsoluteSpacing;
    return spacing != 0 && (absolute || spacing != 100);
}

struct OwnSpacing {
    int start;
    int end;
    QTextCharFormat spacing;
};

}  // namespace

void leaveOut(QTextDocument& text) {
    // One merge over the whole text, then the runs that had a spacing of their own get it
    // back: one edit per such run instead of one per run of the text.
    std::vector<OwnSpacing> own;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (hasOwnSpacing(format)) {
                QTextCharFormat spacing;
                spacing.setFontLetterSpacingType(format.fontLetterSpacingType());
                spacing.setFontLetterSpacing(format.fontLetterSpacing());
                own.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), spacing});
            }
        }
    }
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(hairSpacing);
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(spaced);
    for (const OwnSpacing& run : own) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.spacing);
    }
    cursor.endEditBlock();
}

}  // namespace kelvo::Ligatures
