#include "DocumentWriters.h"

#include <QTextBlock>
#include <QTextList>

#include "../core/ConvertError.h"
#include "../markdown/MarkdownStyle.h"
#include "../richtext/RichFormats.h"
#include "DocumentMessages.h"
#include "FileBytes.h"
#include "HtmlWriter.h"

namespace kelvo {

namespace {

struct RichWriter {
    const char* id;
    std::string (*bytes)(const QTextDocument&);
};

const RichWriter richWriters[] = {
    {"docx", RichFormats::docxBytes},
    {"rtf", RichFormats::rtfBytes},
    {"html", htmlBytes},
};

// Qt keeps list markers out of the characters; plain text carries them as the Markdown
// renderer writes them.
QString listMarker(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) {
        return {};
    }
    switch (list->format().style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            return QString::fromUtf16(MarkdownStyle::bullet.data(),
                                      static_cast<qsizetype>(MarkdownStyle::bullet.size()));
        default:
            return list->itemText(block) + u' ';
    }
}

}  // namespace

void ConvertEngine::writeRich(const QTextDocument& text, const std::filesystem::path& file,
                              const std::string& optionId) {
    for (const RichWriter& writer : richWriters) {
        if (optionId == writer.id) {
            writeFileBytes(file, writer.bytes(text));
            return;
        }
    }
    throw ConvertError(DocumentMessages::cannotWrite(optionId));
}

std::string ConvertEngine::plainTextOf(const QTextDocument& text) {
    QString characters;
    characters.reserve(text.characterCount());
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block != text.begin()) {
            characters += u'\n';
        }
        characters += listMarker(block);
        for (const QChar c : block.text()) {
            if (c == QChar::LineSeparator) {
                characters += u'\n';
            } else if (c != QChar::ObjectReplacementCharacter) {
                characters += c;
            }
        }
    }
    return characters.toStdString();
}

}  // namespace kelvo
