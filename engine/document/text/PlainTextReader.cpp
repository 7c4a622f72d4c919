/*
 * Turns a text file into a one-format QTextDocument: the bytes are read with a size limit,
 * decoded, checked for binary content and only then inserted. The check comes before the document
 * is cleared, so a file refused as binary leaves the old content in place.
 */
#include "PlainTextReader.h"

#include <QTextCursor>

#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/document/io/TextDecoding.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/TextFaces.h"

namespace kelvo {

namespace {

constexpr double plainTextSize = 11;

// The whole text is one run in the monospaced face.
void readPlainText(DocumentSource& source, QTextDocument& text) {
    const QString characters = TextDecoding::anyText(
        readFileBytes(source.file(), RichLimits::maxTextBytes, DocumentMessages::textTooLong));
    if (TextDecoding::looksBinary(characters)) {
        throw ConvertError(DocumentMessages::notText(source.fileName()));
    }
    text.clear();
    // Switched off before the insertion, so the whole text isn't also recorded as an undo step.
    text.setUndoRedoEnabled(false);
    QTextCharFormat format;
    format.setFont(TextFaces::monospaced(plainTextSize, false));
    QTextCursor(&text).insertText(characters, format);
}

}  // namespace

const DocumentReader PlainTextReader::reader = {"txt", nullptr, readPlainText};

}  // namespace kelvo
