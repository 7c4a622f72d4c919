/*
 * Matches a trimmed style name against "heading" plus one digit, then against "Title", ignoring
 * case.
 */
#include "HeadingNames.h"

#include <QRegularExpression>

namespace kelvo {

int HeadingNames::levelOf(const QString& styleName) {
    // The end anchor rejects a second digit, so "heading 10" gives 0.
    static const QRegularExpression heading(QString::fromUtf8(R"(^heading\s*([1-9])$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString name = styleName.trimmed();
    const QRegularExpressionMatch match = heading.match(name);
    if (match.hasMatch()) {
        return std::min(match.captured(1).toInt(), 6);
    }
    return name.compare(u"Title", Qt::CaseInsensitive) == 0 ? 1 : 0;
}

}  // namespace kelvo
