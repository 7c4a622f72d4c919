/*
 * Stores page frames on a text document and carries tab stops through Qt's HTML. Frames live in
 * two dynamic properties of the document object, one for the single frame and one for the list of
 * sections, and each getter falls back to an empty value. runningHtml and restoreTabStops are a
 * pair: the first appends comments that name paragraphs by index, the second parses them after the
 * HTML has been loaded into a document.
 */
#include "PageFrame.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QVariant>
#include <algorithm>

// Lets a QVariant, and so a dynamic property, hold these types.
Q_DECLARE_METATYPE(kelvo::PageFrame)
Q_DECLARE_METATYPE(std::vector<kelvo::PageFrame>)

namespace kelvo {

namespace {

// A dynamic property of the document object, so that the frame travels with the text through
// every reader and writer without changing their signatures.
constexpr const char* propertyName = "kelvoPageFrame";
constexpr const char* sectionsName = "kelvoSectionFrames";

// "<!--tabs 2:120.5:1;240:2-->": paragraph 2 stops at 120.5 pixels (centre) and 240 (right).
const QString tabsOpening = QStringLiteral("<!--tabs ");

}  // namespace

QString runningHtml(const QTextDocument& text) {
    QString html = text.toHtml();
    int index = 0;
    // The index counts every block, including those without stops, to agree with findBlockByNumber
    // in restoreTabStops.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next(), ++index) {
        const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
        if (tabs.isEmpty()) {
            continue;
        }
        QStringList stops;
        for (const QTextOption::Tab& tab : tabs) {
            stops << QStringLiteral("%1:%2").arg(tab.position).arg(int(tab.type));
        }
        html +=
            tabsOpening + QString::number(index) + u' ' + stops.join(u';') + QStringLiteral("-->");
    }
    return html;
}

void restoreTabStops(const QString& html, QTextDocument& text) {
    static const QRegularExpression comment(QStringLiteral("<!--tabs (\\d+) ([-0-9.:;e]+)-->"));
    QTextCursor cursor(&text);
    for (auto match = comment.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The text must already hold the paragraphs of `html` in the same order; an index past its
        // end is skipped.
        const QTextBlock block = text.findBlockByNumber(found.captured(1).toInt());
        if (!block.isValid()) {
            continue;
        }
        QList<QTextOption::Tab> tabs;
        for (const QString& stop : found.captured(2).split(u';', Qt::SkipEmptyParts)) {
            const QStringList parts = stop.split(u':');
            if (parts.size() == 2) {
                // Clamped because the number is cast to an enum; a type that is no number becomes
                // 0, a left tab.
                const int type = std::clamp(parts[1].toInt(), 0, int(QTextOption::DelimiterTab));
                tabs.append(
                    QTextOption::Tab(parts[0].toDouble(), static_cast<QTextOption::TabType>(type)));
            }
        }
        QTextBlockFormat format;
        format.setTabPositions(tabs);
        cursor.setPosition(block.position());
        // Merging sets the tab stops alone and leaves the paragraph's alignment, margins and other
        // properties as they were.
        cursor.mergeBlockFormat(format);
    }
}

void setPageFrame(QTextDocument& text, const PageFrame& frame) {
    text.setProperty(propertyName, QVariant::fromValue(frame));
}

void setSectionFrames(QTextDocument& text, const std::vector<PageFrame>& frames) {
    // An invalid QVariant removes a dynamic property, so a list kept earlier does not outlive a
    // call with fewer than two frames.
    text.setProperty(sectionsName, frames.size() < 2 ? QVariant() : QVariant::fromValue(frames));
}

std::vector<PageFrame> sectionFramesOf(const QTextDocument& text) {
    const QVariant kept = text.property(sectionsName);
    return kept.canConvert<std::vector<PageFrame>>() ? kept.value<std::vector<PageFrame>>()
                                                     : std::vector<PageFrame>{};
}

PageFrame pageFrameOf(const QTextDocument& text) {
    const QVariant kept = text.property(propertyName);
    return kept.canConvert<PageFrame>() ? kept.value<PageFrame>() : PageFrame{};
}

}  // namespace kelvo
