#include "ThunarActions.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <set>
#include <utility>

#include "platform/DesktopWords.h"

namespace kelvo::ThunarActions {

namespace {

constexpr const char* emptyActions =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";

// The positions (in document order) of the <action> elements that carry our unique-id, or none
// when the text does not parse or its root is not <actions>.
std::optional<std::set<int>> ourActions(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    std::set<int> ours;
    int depth = 0;
    int action = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1 && reader.name() != QLatin1String("actions")) {
                return std::nullopt;
            }
            if (depth == 2 && reader.name() == QLatin1String("action")) {
                ++action;
            } else if (depth == 3 && reader.name() == QLatin1String("unique-id")) {
                if (reader.readElementText().trimmed() == QLatin1String(ourUniqueId)) {
                    ours.insert(action);
                }
                --depth;
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    if (reader.hasError()) {
        return std::nullopt;
    }
    return ours;
}

void writeOurAction(QXmlStreamWriter& writer, const QString& command) {
    // Laid out as Thunar lays out its own file: an action a block, a tab before each field.
    // The line break after it is taken out with it again.
    writer.writeStartElement("action");
    const std::pair<const char*, QString> fields[] = {
        {"icon", "kelvo-convert"},
        {"name", DesktopWords::convertWithKelvo},
        {"submenu", ""},
        {"unique-id", ourUniqueId},
        {"command", command},
        {"description", DesktopWords::convertWithKelvoTooltip},
        {"range", ""},
        {"patterns", "*"},
    };
    for (const auto& [name, value] : fields) {
        writer.writeCharacters("\n\t");
        writer.writeTextElement(name, value);
    }
    // Every kind of file, and no folders.
    for (const char* kind :
         {"audio-files", "image-files", "other-files", "text-files", "video-files"}) {
        writer.writeCharacters("\n\t");
        writer.writeEmptyElement(kind);
    }
    writer.writeCharacters("\n");
    writer.writeEndElement();
    writer.writeCharacters("\n");
}

// Copies `xml` token by token, leaving out our actions, and adds ours before </actions> when
// `command` is given.
std::optional<QByteArray> rewritten(QByteArray xml, const std::optional<QString>& command) {
    if (xml.trimmed().isEmpty()) {
        xml = emptyActions;
    }
    const auto ours = ourActions(xml);
    if (!ours) {
        return std::nullopt;
    }
    if (!command && ours->empty()) {
        return xml;
    }
    QByteArray out;
    QXmlStreamWriter writer(&out);
    QXmlStreamReader reader(xml);
    int depth = 0;
    int action = -1;
    int skipUntilDepth = 0;
    bool skipWhitespace = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (std::exchange(skipWhitespace, false) && reader.isWhitespace()) {
            continue;
        }
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 2 && reader.name() == QLatin1String("action") &&
                ours->count(++action) != 0 && skipUntilDepth == 0) {
                skipUntilDepth = depth;
            }
        }
        const bool skipped = skipUntilDepth != 0;
        if (reader.isEndElement()) {
            if (depth == 1 && command) {
                writeOurAction(writer, *command);
            }
            if (depth == skipUntilDepth) {
                skipUntilDepth = 0;
                skipWhitespace = true;
            }
            --depth;
        }
        if (!skipped) {
            writer.writeCurrentToken(reader);
            // The reader reports no line breaks outside the root; each declaration and comment
            // there keeps a line of its own.
            if (depth == 0 &&
                (reader.isDTD() || reader.isComment() || reader.isProcessingInstruction())) {
                writer.writeCharacters("\n");
            }
        }
    }
    if (reader.hasError()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<QByteArray> withOurAction(const QByteArray& xml, const QString& command) {
    return rewritten(xml, command);
}

std::optional<QByteArray> withoutOurAction(const QByteArray& xml) {
    return rewritten(xml, std::nullopt);
}

}  // namespace kelvo::ThunarActions
