/*
 * Steps through XML one start tag, end tag or text at a time, keeping count of the open elements
 * and turning each refusal into a ConvertError. A caller loops on next() and asks for the name,
 * text or attributes before the next step, as those belong to the current token.
 */
#include "SafeXmlReader.h"

#include "engine/core/ConvertError.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

SafeXmlReader::SafeXmlReader(const QByteArray& xml) : xml_(xml) {
    // Namespace prefixes are matched literally; the formats fix them in practice.
    xml_.setNamespaceProcessing(false);
}

bool SafeXmlReader::next() {
    for (;;) {
        switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth_ > RichLimits::maxNesting) {
                    throw ConvertError(
                        QT_TRANSLATE_NOOP("Kelvo", "This document is nested too deeply to read"));
                }
                return true;
            case QXmlStreamReader::EndElement:
                // At an end tag depth() is already that of the parent: for a b inside an a, the
                // four steps give 1, 2, 1, 0.
                --depth_;
                return true;
            case QXmlStreamReader::Characters:
                return true;
            case QXmlStreamReader::DTD:
                throw ConvertError(QT_TRANSLATE_NOOP(
                    "Kelvo", "This document holds XML declarations that I don't accept"));
            case QXmlStreamReader::EndDocument:
                return false;
            case QXmlStreamReader::Invalid:
                throw ConvertError(
                    QT_TRANSLATE_NOOP("Kelvo", "This document is damaged: its XML can't be read"));
            // Comments, processing instructions and the XML declaration are passed over.
            default:
                break;
        }
    }
}

QString SafeXmlReader::attribute(QStringView name) const {
    for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
        if (attribute.qualifiedName() == name) {
            return attribute.value().toString();
        }
    }
    return {};
}

}  // namespace kelvo
