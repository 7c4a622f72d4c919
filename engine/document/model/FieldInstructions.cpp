/*
 * Reads the text of a field instruction, by pattern for link targets and by first word for page
 * fields, ignoring case in both.
 */
#include "FieldInstructions.h"

#include <QRegularExpression>

#include "PageFrame.h"

namespace kelvo {

QString FieldInstructions::hyperlinkOf(const QString& instruction) {
    // Group 1 is the \l switch, group 2 a quoted target, group 3 a bare one.
    static const QRegularExpression hyperlink(
        QString::fromUtf8(R"re(^\s*HYPERLINK\s+(\\l\s+)?(?:"([^"]*)"|(\S+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = hyperlink.match(instruction);
    if (!match.hasMatch()) {
        return {};
    }
    const QString target = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    // HYPERLINK \l "Top" gives "#Top".
    return match.captured(1).isEmpty() ? target : u'#' + target;
}

std::optional<char16_t> FieldInstructions::pageFieldOf(const QString& instruction) {
    // Switches after the name are dropped, so "PAGE \* MERGEFORMAT" still reads as PAGE.
    const QString name = instruction.simplified().section(u' ', 0, 0).toUpper();
    if (name == u"PAGE") {
        return PageFrame::pageNumberField;
    }
    if (name == u"NUMPAGES" || name == u"SECTIONPAGES") {
        return PageFrame::pageCountField;
    }
    return std::nullopt;
}

}  // namespace kelvo
