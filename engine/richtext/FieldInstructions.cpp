/*
 * Extracts a link's target from a field instruction with one case-insensitive pattern.
 */
#include "FieldInstructions.h"

#include <QRegularExpression>

namespace kelvo {

QString FieldInstructions::hyperlinkOf(const QString& instruction) {
    static const QRegularExpression hyperlink(
        QString::fromUtf8(R"re(^\s*HYPERLINK\s+(\\l\s+)?(?:"([^"]*)"|(\S+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = hyperlink.match(instruction);
    if (!match.hasMatch()) {
        return {};
    }
    // Group 2 is the quoted target, group 3 the bare one; a quoted empty target leaves both empty.
    const QString target = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    return match.captured(1).isEmpty() ? target : u'#' + target;
}

}  // namespace kelvo
