// Word and RTF: the styled text of every page, each page followed by a line feed.

// Poppler's GLib headers come before Qt's, whose "signals" keyword clashes with GIO.
#include "PdfTargets.h"

#include "PageStyledText.h"
#include "PdfMessages.h"
#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/document/DocumentConverter.h"

namespace kelvo {

ConvertOutcome pdfToRichText(const std::string& optionId, const std::filesystem::path& file,
                             const PageList& pages) {
    QTextDocument styled;
    QTextCursor cursor(&styled);
    size_t length = 0;
    RunControl& control = RunControl::current();
    for (size_t position = 0; position < pages.count(); ++position) {
        control.throwIfCancelled();
        control.report(double(position + 1) / double(pages.count()));
        const PdfPage page = pages.page(position);
        const int inserted = page ? insertStyledText(*page, cursor) : -1;
        if (inserted < 0) {
            continue;  // a page without text adds nothing, not even the line feed
        }
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
        length += size_t(inserted) + 1;
    }
    // Only the line feeds: the pages are pictures, which TXT can still read.
    if (length <= pages.count()) {
        throw ConvertError(pdfNoLiftableText);
    }
    PendingOutput output(file, optionId);
    writeDocument(styled, output.temporaryPath(), optionId);
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
